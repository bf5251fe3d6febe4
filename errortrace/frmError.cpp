#include "errortrace/frmError.h"

#include "errortrace/FormGeometry.h"
#include "errortrace/ModError.h"
#include "platform/tasquel/grid/FlexGrid.h"
#include "platform/tasquel/screen/Twips.h"
#include "platform/tasquel/screen/WindowFrame.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

namespace Tasquel {

namespace {

QFont designFont(const char* family, QFont::StyleHint hint, bool bold)
{
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(8.25);
    font.setStyleHint(hint);
    font.setBold(bold);
    return font;
}

float twipsOf(int pixels)
{
    return Twips::fromPixels(pixels);
}

} // namespace

frmError::frmError(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmError"));
    setWindowTitle(QStringLiteral("Errores..."));
    setSizeGripEnabled(true);
    // A sizable window: the manager offers to minimise and maximise it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    txtDes = new QTextEdit(this);
    txtDes->setObjectName(QStringLiteral("txtDes"));
    txtDes->setReadOnly(true);
    txtDes->setLineWrapMode(QTextEdit::WidgetWidth);
    txtDes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDes->setTabChangesFocus(true);
    txtDes->setFont(designFont("MS Sans Serif", QFont::SansSerif, true));

    grd = new FlexGrid(this);
    grd->setObjectName(QStringLiteral("grd"));
    grd->setFont(designFont("Courier New", QFont::TypeWriter, false));

    fraBotones = new QFrame(this);
    fraBotones->setObjectName(QStringLiteral("fraBotones"));

    const char* captions[] = {"&Anular", "&Reintentar", "&Omitir"};
    for (int index = 0; index < 3; ++index) {
        QPushButton* button = new QPushButton(QLatin1String(captions[index]), fraBotones);
        button->setObjectName(QStringLiteral("cmdRes_%1").arg(index));
        // Enter and Esc give no answer by themselves.
        button->setAutoDefault(false);
        button->setDefault(false);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdRes_Click(index); });
        cmdRes[index] = button;
    }
    placeButtons();

    placeInTwips(txtDes, 0, 0, 6495, 1815);
    placeInTwips(grd, 0, 1800, 6495, 2295);
    placeInTwips(fraBotones, 0, 4080, 6495, 615);
    setTabOrder();
    // The first showing under a window manager frames the window: the size
    // given here becomes its outer size. The layout follows the outer size,
    // so it is done again whenever the frame changes.
    connect(&WindowFrame::watch(*this), &WindowFrame::frameChanged, this, &frmError::layOut);

    resize(Twips::toPixels(7920), Twips::toPixels(4710));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmError::~frmError() = default;

void frmError::setTabOrder()
{
    QWidget::setTabOrder(txtDes, grd);
    QWidget::setTabOrder(grd, cmdRes[2]);
    QWidget::setTabOrder(cmdRes[2], cmdRes[1]);
    QWidget::setTabOrder(cmdRes[1], cmdRes[0]);
}

// The buttons keep their designed size and order at the frame's right edge,
// side by side; a caption that needs more room in the font at hand than the
// design gives widens its button to the left.
void frmError::placeButtons()
{
    const float designWidth = 975;
    float right = 6495;
    for (int index = 2; index >= 0; --index) {
        QPushButton* button = cmdRes[index];
        const float width = qMax(designWidth, twipsOf(captionRoom(*button)));
        placeInTwips(button, right - width, 0, width, 615);
        right -= width;
    }
}

int frmError::captionRoom(const QPushButton& button)
{
    const QStyle* style = button.style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button)
                       + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return button.fontMetrics().horizontalAdvance(QString(button.text()).remove(u'&')) + 2 * margin;
}

void frmError::placeInTwips(QWidget* control, float left, float top, float width, float height)
{
    control->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
                         Twips::toPixels(height));
}

Answer frmError::Respuesta() const
{
    return ModError::lRespuesta();
}

void frmError::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    QWidget* self = this;
    bool withSize = true;
    FormGeometry::NKObtenerParametrosForma(self, withSize);
    ModError::setRespuesta(Answer::Abort);
}

void frmError::unload()
{
    if (!loaded_ || unloaded_)
        return;
    unloaded_ = true;
    QWidget* self = this;
    // A failure while saving is answered in a box of its own; that answer
    // must not replace the one this dialog is about to give.
    const Answer answer = ModError::lRespuesta();
    FormGeometry::NKGuardarParametrosForma(self);
    ModError::setRespuesta(answer);
    hide();
}

void frmError::cmdRes_Click(int index)
{
    static const Answer answers[] = {Answer::Abort, Answer::Retry, Answer::Ignore};
    if (index < 0 || index > 2)
        return;
    ModError::setRespuesta(answers[index]);
    hide();
}

void frmError::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
    QDialog::closeEvent(event);
}

void frmError::keyPressEvent(QKeyEvent* event)
{
    // Esc would otherwise close the dialog as a cancel button does.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmError::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        layOut();
}

void frmError::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
}

// The text box and the grid follow the window's width, the grid takes all
// extra height, and the buttons keep to the bottom right.
void frmError::layOut()
{
    if (isMinimized() || layingOut_)
        return;
    // The outer size from the client size and the frame, since the frame's
    // own geometry may not have caught up with a resize yet.
    const QMargins frame = WindowFrame::marginsOf(*this);
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    float width = twipsOf(size().width() + extra.width());
    float height = twipsOf(size().height() + extra.height());
    layingOut_ = true;
    if (width < MinimumWidth || height < MinimumHeight) {
        // Laid out at once for the new size: a window that is still being
        // shown gets no second resize event for it.
        width = qMax(width, MinimumWidth);
        height = qMax(height, MinimumHeight);
        resize(Twips::toPixels(width) - extra.width(), Twips::toPixels(height) - extra.height());
    }
    const float grdTop = twipsOf(grd->y());
    txtDes->resize(Twips::toPixels(width - 150), txtDes->height());
    grd->resize(Twips::toPixels(width - 150), grd->height());
    const float grdHeight = height - grdTop - twipsOf(cmdRes[0]->height()) - 600;
    grd->resize(grd->width(), Twips::toPixels(grdHeight));
    fraBotones->move(fraBotones->x(), Twips::toPixels(grdHeight + grdTop + 50));
    fraBotones->move(Twips::toPixels(width - twipsOf(fraBotones->width()) - 150), fraBotones->y());
    layingOut_ = false;
}

} // namespace Tasquel
