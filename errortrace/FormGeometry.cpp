#include "errortrace/FormGeometry.h"

#include "errortrace/Procedure.h"
#include "errortrace/TraceOwner.h"
#include "tasquel/Failure.h"
#include "platform/tasquel/library/LibraryLocation.h"
#include "platform/tasquel/screen/Twips.h"
#include "platform/tasquel/screen/WindowFrame.h"
#include "platform/tasquel/settings/SettingsStore.h"

#include <QLocale>
#include <QWidget>
#include <optional>

namespace Tasquel {

namespace {

enum WindowsState : short { Normal = 0, Minimised = 1, Maximised = 2 };

QWidget& window(QWidget* frm)
{
    if (!frm)
        throw Failure::objectNotSet();
    return *frm;
}

short stateOf(const QWidget& frm)
{
    if (frm.windowState() & Qt::WindowMinimized)
        return Minimised;
    if (frm.windowState() & Qt::WindowMaximized)
        return Maximised;
    return Normal;
}

void setState(QWidget& frm, short state)
{
    Qt::WindowStates states = frm.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == Minimised)
        states |= Qt::WindowMinimized;
    else if (state == Maximised)
        states |= Qt::WindowMaximized;
    frm.setWindowState(states);
}

// The user's decimal separator, and no grouping of thousands.
QLocale numberLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString numberText(float value)
{
    return numberLocale().toString(double(value), 'g', 7);
}

// The window's own section of the store; the window is looked up at each
// use, so a missing window fails inside the step that uses it.
class Store {
public:
    explicit Store(QWidget*& frm) : frm_(frm) {}

    void save(const char* key, const QString& value) const
    {
        SettingsStore::SaveSetting(FormGeometry::applicationName(), section(), QLatin1String(key), value);
    }
    float number(const char* key, float current) const
    {
        bool ok = false;
        const float value = numberLocale().toFloat(text(key, numberText(current)), &ok);
        if (!ok)
            throw Failure(13, QStringLiteral("Type mismatch: %1 of %2").arg(QLatin1String(key), section()));
        return value;
    }
    short state(const char* key) const
    {
        bool ok = false;
        const short value = numberLocale().toShort(text(key, QStringLiteral("0")), &ok);
        if (!ok)
            throw Failure(13, QStringLiteral("Type mismatch: %1 of %2").arg(QLatin1String(key), section()));
        return value;
    }

private:
    QString text(const char* key, const QString& fallback) const
    {
        return SettingsStore::GetSetting(FormGeometry::applicationName(), section(), QLatin1String(key), fallback);
    }
    QString section() const { return window(frm_).objectName(); }

    QWidget*& frm_;
};

// Sizes are the window's outer size, frame included, as far as the frame is
// known yet.
QSize frameExtra(const QWidget& frm)
{
    const QMargins frame = WindowFrame::marginsOf(frm);
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

QSize outerSize(const QWidget& frm)
{
    return frm.size() + frameExtra(frm);
}

} // namespace

QString FormGeometry::applicationName()
{
    return LibraryLocation::folder();
}

// Every step looks the window up itself, so that a missing window fails
// inside the step, through the protocol, whatever earlier steps were answered.
void FormGeometry::NKGuardarParametrosForma(QWidget*& frm)
{
    Procedure p(TraceOwner::errorModule(), QStringLiteral("NKGuardarParametrosForma"),
                {QVariant::fromValue<QObject*>(frm)});
    p.run([&] {
        // The normal place and size, frame included, as they were before the
        // state changes: a manager takes its time to give a window its
        // normal geometry back.
        std::optional<QRect> normal;
        const auto outer = [&] {
            if (!normal)
                normal = WindowFrame::normalOuterGeometry(window(frm));
            return *normal;
        };
        p.step(0, [&] {
            outer();
            if (stateOf(window(frm)) == Maximised)
                setState(*frm, Normal);
        });
        p.step(0, [&] {
            outer();
            if (stateOf(window(frm)) == Minimised)
                setState(*frm, Normal);
        });
        const Store store(frm);
        const auto inTwips = [&](int (QRect::*part)() const) { return numberText(Twips::fromPixels((outer().*part)())); };
        p.step(0, [&] { store.save("Top", inTwips(&QRect::top)); });
        p.step(0, [&] { store.save("Left", inTwips(&QRect::left)); });
        p.step(0, [&] { store.save("WindowsState", QString::number(stateOf(window(frm)))); });
        p.step(0, [&] { store.save("Height", inTwips(&QRect::height)); });
        p.step(0, [&] { store.save("Width", inTwips(&QRect::width)); });
    });
}

void FormGeometry::NKObtenerParametrosForma(QWidget*& frm, bool& bTamano)
{
    Procedure p(TraceOwner::errorModule(), QStringLiteral("NKObtenerParametrosForma"),
                {frm ? QVariant(frm->objectName()) : QVariant::fromValue<QObject*>(nullptr), bTamano});
    p.run([&] {
        const Store store(frm);
        p.step(0, [&] {
            QWidget& w = window(frm);
            // Sizes given before the window is framed become its outer size
            // once it is.
            WindowFrame::watch(w);
            const QPoint at = w.frameGeometry().topLeft();
            w.move(at.x(), Twips::toPixels(store.number("Top", Twips::fromPixels(at.y()))));
        });
        p.step(0, [&] {
            QWidget& w = window(frm);
            const QPoint at = w.frameGeometry().topLeft();
            w.move(Twips::toPixels(store.number("Left", Twips::fromPixels(at.x()))), at.y());
        });
        short state = Normal;
        p.step(0, [&] { state = store.state("WindowsState"); });
        p.step(0, [&] { setState(window(frm), state); });
        if (p.test(0, [&] { return !bTamano; }))
            return;
        if (p.test(0, [&] { return stateOf(window(frm)) == Maximised; }))
            return;
        p.step(0, [&] {
            QWidget& w = window(frm);
            const int outer = Twips::toPixels(store.number("Height", Twips::fromPixels(outerSize(w).height())));
            w.resize(w.width(), outer - frameExtra(w).height());
        });
        p.step(0, [&] {
            QWidget& w = window(frm);
            const int outer = Twips::toPixels(store.number("Width", Twips::fromPixels(outerSize(w).width())));
            w.resize(outer - frameExtra(w).width(), w.height());
        });
    });
}

} // namespace Tasquel
