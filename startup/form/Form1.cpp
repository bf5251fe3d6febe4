/*
 * Builds the window from the HostedControls table. Each entry's maker creates a child of the form,
 * which is given the entry's name, and the table's order is the order of creation. Placed controls
 * are kept with their twips rectangle and set in pixels through a TwipsScale from the window's
 * logical resolution. Docked bars are kept with their twips height and stacked up from the bottom
 * edge at every resize. placeControls runs in the constructor and again on show if the resolution
 * has changed by then.
 */
#include "startup/form/Form1.h"

#include "automation/ObjectFactory.h"
#include "startup/form/Animation.h"
#include "startup/form/CoolBar.h"
#include "startup/form/DataControl.h"
#include "startup/form/UpDown.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <exception>

namespace Orvelin {

namespace {

// What each hosted control is made of. The stand-ins show what the
// controls show when bound to nothing: empty lists and grids with their
// headers, combos holding their own name as text.

QWidget* dataGrid(QWidget* form)
{
    // No rows and two columns with blank headers, so only the header row shows.
    auto* grid = new QTableWidget(0, 2, form);
    grid->setHorizontalHeaderLabels({QString(), QString()});
    // Rows are as short as the header allows.
    grid->verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->minimumSectionSize());
    return grid;
}

// A flex grid's fixed row and fixed column are its headers.
QWidget* flexGrid(QWidget* form)
{
    // One cell, with a blank header across and down.
    auto* grid = new QTableWidget(1, 1, form);
    grid->setHorizontalHeaderLabels({QString()});
    grid->setVerticalHeaderLabels({QString()});
    return grid;
}

QWidget* textCombo(QWidget* form, const QString& text)
{
    auto* combo = new QComboBox(form);
    combo->setEditable(true);
    // The combo must be editable for the text to show, since the combo holds no items.
    combo->setEditText(text);
    return combo;
}

QWidget* plainCombo(QWidget* form)
{
    return new QComboBox(form);
}

QWidget* list(QWidget* form)
{
    return new QListWidget(form);
}

QWidget* iconList(QWidget* form)
{
    auto* view = new QListWidget(form);
    view->setViewMode(QListView::IconMode);
    return view;
}

QWidget* tree(QWidget* form)
{
    auto* view = new QTreeWidget(form);
    view->setHeaderHidden(true);
    return view;
}

QWidget* tabStrip(QWidget* form)
{
    auto* tabs = new QTabWidget(form);
    // A single page, so the strip shows one tab.
    tabs->addTab(new QWidget(tabs), QStringLiteral("Tab 1"));
    return tabs;
}

QWidget* slider(QWidget* form)
{
    auto* slider = new QSlider(Qt::Horizontal, form);
    // Eleven positions, 0 to 10, with a tick under each.
    slider->setRange(0, 10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    return slider;
}

QWidget* datePicker(QWidget* form)
{
    // Starts at today's date as read when the form is built.
    auto* picker = new QDateEdit(QDate::currentDate(), form);
    picker->setCalendarPopup(true);
    return picker;
}

QWidget* monthCalendar(QWidget* form)
{
    auto* calendar = new QCalendarWidget(form);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return calendar;
}

QWidget* progressBar(QWidget* form)
{
    auto* bar = new QProgressBar(form);
    // At 0 of the default 0 to 100 range and with no text, the bar shows empty.
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

// Placed entries use their whole rectangle, docked bars only its height, and NoWindow entries no
// rectangle at all.
enum class Shown { Placed, DockedAtBottom, NoWindow };

struct HostedControl {
    const char* name;
    Shown shown;
    // Left, top, width, height; docked bars use only the height.
    QRect twips;
    // Every maker is given the form as parent, so the form's object tree owns and deletes each
    // control.
    QObject* (*make)(QWidget* form);
};

// In the order the controls were put on the form, which is also their tab
// order and, for the docked bars, their order from the bottom edge up.
// cdg1 is not here: it is created by name (see createDialogControl).
const HostedControl HostedControls[] = {
    {"Data1", Shown::Placed, {120, 120, 1140, 300},
     [](QWidget* f) -> QObject* { return new DataControl(QStringLiteral("Data1"), f); }},
    {"DBGrid1", Shown::Placed, {1320, 120, 1215, 495}, [](QWidget* f) -> QObject* { return dataGrid(f); }},
    {"Animation1", Shown::Placed, {2640, 120, 1095, 615}, [](QWidget* f) -> QObject* { return new Animation(f); }},
    {"UpDown1", Shown::Placed, {3840, 120, 255, 735}, [](QWidget* f) -> QObject* { return new UpDown(f); }},
    {"DBList1", Shown::Placed, {4200, 120, 1575, 645}, [](QWidget* f) -> QObject* { return list(f); }},
    {"DBCombo1", Shown::Placed, {5880, 120, 1575, 315},
     [](QWidget* f) -> QObject* { return textCombo(f, QStringLiteral("DBCombo1")); }},
    {"TabStrip1", Shown::Placed, {240, 840, 1575, 735}, [](QWidget* f) -> QObject* { return tabStrip(f); }},
    {"StatusBar1", Shown::DockedAtBottom, {0, 0, 8565, 255},
     [](QWidget* f) -> QObject* { return new QStatusBar(f); }},
    {"ProgressBar1", Shown::DockedAtBottom, {0, 0, 8565, 255}, [](QWidget* f) -> QObject* { return progressBar(f); }},
    {"TreeView1", Shown::Placed, {2160, 720, 1575, 735}, [](QWidget* f) -> QObject* { return tree(f); }},
    {"ListView1", Shown::Placed, {3840, 840, 1575, 735}, [](QWidget* f) -> QObject* { return iconList(f); }},
    {"Slider1", Shown::Placed, {6360, 720, 1575, 675}, [](QWidget* f) -> QObject* { return slider(f); }},
    {"ImageCombo1", Shown::Placed, {120, 1800, 1575, 330},
     [](QWidget* f) -> QObject* { return textCombo(f, QStringLiteral("ImageCombo1")); }},
    {"MAPISession1", Shown::NoWindow, {}, [](QWidget* f) { return new QObject(f); }},
    {"MAPIMessages1", Shown::NoWindow, {}, [](QWidget* f) { return new QObject(f); }},
    {"Animation2", Shown::Placed, {2880, 1800, 1095, 615}, [](QWidget* f) -> QObject* { return new Animation(f); }},
    {"UpDown2", Shown::Placed, {4080, 1800, 255, 735}, [](QWidget* f) -> QObject* { return new UpDown(f); }},
    {"MonthView1", Shown::Placed, {4320, 1800, 2595, 2370}, [](QWidget* f) -> QObject* { return monthCalendar(f); }},
    {"DTPicker1", Shown::Placed, {240, 2400, 1575, 375}, [](QWidget* f) -> QObject* { return datePicker(f); }},
    {"FlatScrollBar1", Shown::Placed, {1920, 2520, 1575, 255},
     [](QWidget* f) -> QObject* { return new QScrollBar(Qt::Horizontal, f); }},
    {"Winsock1", Shown::NoWindow, {}, [](QWidget* f) { return new QObject(f); }},
    {"CoolBar1", Shown::Placed, {480, 3000, 3615, 810}, [](QWidget* f) -> QObject* { return new CoolBar(3, f); }},
    {"MSFlexGrid1", Shown::Placed, {2040, 3960, 1575, 735}, [](QWidget* f) -> QObject* { return flexGrid(f); }},
    {"MSComm1", Shown::NoWindow, {}, [](QWidget* f) { return new QObject(f); }},
    {"Adodc1", Shown::Placed, {4440, 4200, 1575, 735},
     [](QWidget* f) -> QObject* { return new DataControl(QStringLiteral("Adodc1"), f); }},
    {"DataGrid1", Shown::Placed, {6960, 2160, 1575, 735}, [](QWidget* f) -> QObject* { return dataGrid(f); }},
    {"DataList1", Shown::Placed, {240, 4920, 1575, 645}, [](QWidget* f) -> QObject* { return list(f); }},
    {"DataCombo1", Shown::Placed, {2040, 4920, 1575, 315},
     [](QWidget* f) -> QObject* { return textCombo(f, QStringLiteral("DataCombo1")); }},
    {"CommonDialog1", Shown::NoWindow, {}, [](QWidget* f) { return new QObject(f); }},
    {"PictureFormat1", Shown::Placed, {7560, 3840, 255, 255}, [](QWidget* f) -> QObject* { return new QLineEdit(f); }},
    {"MSHFlexGrid1", Shown::Placed, {6840, 3000, 1575, 735}, [](QWidget* f) -> QObject* { return flexGrid(f); }},
    {"nkCombo1", Shown::Placed, {2760, 3240, 3015, 375}, [](QWidget* f) -> QObject* { return plainCombo(f); }},
    {"nkCboDAO1", Shown::Placed, {4560, 5040, 3015, 630}, [](QWidget* f) -> QObject* { return plainCombo(f); }},
    {"DataRepeater1", Shown::Placed, {360, 3960, 1575, 945}, [](QWidget* f) -> QObject* { return new QScrollArea(f); }},
    {"Toolbar1", Shown::DockedAtBottom, {0, 0, 8565, 420}, [](QWidget* f) -> QObject* { return new QToolBar(f); }},
    {"ImageList1", Shown::NoWindow, {}, [](QWidget* f) { return new QObject(f); }},
};

// cdg1 was put on the form between these two.
constexpr const char* CreatedBeforeDialogControl = "nkCboDAO1";

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent), scale_(screenScale())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    createControls();
    placeControls();
}

Form1::~Form1() = default;

QObject* Form1::cdg1() const
{
    return cdg1_ ? cdg1_->object() : nullptr;
}

void Form1::createControls()
{
    for (const HostedControl& control : HostedControls) {
        // The object name is set after making, so the makers need not know it.
        QObject* made = control.make(this);
        made->setObjectName(QLatin1String(control.name));
        // Every Placed and DockedAtBottom maker returns a widget, so the casts hold; the plain
        // QObjects of NoWindow entries go in neither list.
        if (control.shown == Shown::Placed)
            placed_.push_back({static_cast<QWidget*>(made), control.twips});
        else if (control.shown == Shown::DockedAtBottom)
            docked_.push_back({static_cast<QWidget*>(made), control.twips.height()});
        // cdg1 is made right after nkCboDAO1, so that it takes that place in the order of creation
        // although it has no entry in the table.
        if (qstrcmp(control.name, CreatedBeforeDialogControl) == 0)
            createDialogControl();
    }
}

// The window is shown whether or not the control can be had: the program
// makes no use of it.
void Form1::createDialogControl()
{
    try {
        // If the factory throws any std::exception, cdg1_ stays empty and cdg1() answers null.
        cdg1_ = Automation::ObjectFactory::create(QStringLiteral("Pendrix.cdg"), this);
    } catch (const std::exception&) {
        return;
    }
    QObject* control = cdg1_->object();
    control->setObjectName(QStringLiteral("cdg1"));
    // A dialog control shows nothing while the program runs.
    if (auto* widget = qobject_cast<QWidget*>(control))
        widget->hide();
}

TwipsScale Form1::screenScale() const
{
    // At 96 dots per inch each way, 1440 twips are 96 pixels.
    return {double(logicalDpiX()), double(logicalDpiY())};
}

void Form1::placeControls()
{
    // Read again because showEvent calls this once the resolution has changed.
    scale_ = screenScale();
    for (const PlacedControl& control : placed_)
        control.widget->setGeometry(scale_.rect(control.twips));
    // The client area is 8565 by 6795 twips, which at 96 dpi is 571 by 453 pixels.
    resize(scale_.size({ClientWidthTwips, ClientHeightTwips}));
    // The bars are stacked after the resize, so they take the new width and height.
    dockBars();
}

void Form1::dockBars()
{
    // At 96 dpi, StatusBar1 (255 twips, 17 pixels) takes the bottom 17 rows, ProgressBar1 the 17
    // above them, and Toolbar1 (420 twips, 28 pixels) the 28 above those.
    int top = height();
    for (const DockedBar& bar : docked_) {
        const int barHeight = scale_.down(bar.heightTwips);
        top -= barHeight;
        // Each bar spans the window's full width, so it follows a wider or narrower window.
        bar.widget->setGeometry(0, top, width(), barHeight);
    }
}

// Until the window is shown its screen, and with it the resolution, is only
// a guess.
void Form1::showEvent(QShowEvent* event)
{
    // Only a changed resolution lays the window out again and resizes it to the client size; an
    // equal scale leaves everything as it is.
    if (!(screenScale() == scale_))
        placeControls();
    QWidget::showEvent(event);
}

void Form1::resizeEvent(QResizeEvent* event)
{
    // Only the docked bars follow the window's size; placed controls keep their design place.
    dockBars();
    QWidget::resizeEvent(event);
}

} // namespace Orvelin
