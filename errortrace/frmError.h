#pragma once

#include "tasquel/Answer.h"

#include <QDialog>
#include <array>

class QFrame;
class QPushButton;
class QTextEdit;

namespace Tasquel {

class FlexGrid;

// The error dialog: the failure in a read-only text box, the trace of
// active procedures in a grid, and Abort, Retry and Ignore buttons. Places
// and sizes are designed in twips. Its answer is the thread's last answer,
// Abort from loading (and so from closing it without a button), Abort, Retry
// or Ignore from the buttons; by name it reads as the answer's number. It
// keeps its geometry per user across uses.
class frmError : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Respuesta READ answerCode)

public:
    explicit frmError(QWidget* parent = nullptr);
    ~frmError() override;

    Answer Respuesta() const;

    // Loading restores the saved geometry; it runs once, on first use.
    void load();
    // Unloading saves the geometry; it runs once, whether the user closed
    // the window or the driver unloads it.
    void unload();

    QTextEdit* txtDes;
    FlexGrid* grd;
    QFrame* fraBotones;
    // Index 0 "&Anular", 1 "&Reintentar", 2 "&Omitir".
    std::array<QPushButton*, 3> cmdRes;

    static constexpr float MinimumWidth = 7000;
    static constexpr float MinimumHeight = 6000;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int answerCode() const { return int(Respuesta()); }
    void cmdRes_Click(int index);
    void layOut();
    void placeButtons();
    static int captionRoom(const QPushButton& button);
    void placeInTwips(QWidget* control, float left, float top, float width, float height);
    void setTabOrder();

    bool loaded_ = false;
    bool unloaded_ = false;
    bool layingOut_ = false;
};

} // namespace Tasquel
