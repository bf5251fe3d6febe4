/*
 * Answers Designer's questions about the cdg control: fixed strings for its place and help in the
 * widget box, an icon drawn by IconFace, the header to include, and the form XML dropped onto a
 * new form. domXml fills the template's width and height from a cdg built on the spot, so a placed
 * control starts at the size it gives itself. createWidget hands Designer a new cdg under the
 * given parent. initialize only sets a flag, which isInitialized then reports.
 */
#include "CdgDesignerPlugin.h"

#include "pendrix/IconFace.h"
#include "pendrix/cdg.h"

#include <QPixmap>

namespace Pendrix {

namespace {

// The new control takes the size the control gives itself on this screen,
// and a name other than its class's, which the generated code would take
// for the member's type. Names and paths are not for translators; titles,
// prompts and filter descriptions are.
const char* const formTemplate = R"(<ui language="c++" displayname="cdg">
 <widget class="cdg" name="commonDialog">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>cdg</class>
   <propertyspecifications>
    <stringpropertyspecification name="AppName" notr="true" type="singleline"/>
    <stringpropertyspecification name="DefaultExt" notr="true" type="singleline"/>
    <stringpropertyspecification name="DialogPrompt" type="singleline"/>
    <stringpropertyspecification name="DialogTitle" type="singleline"/>
    <stringpropertyspecification name="FileName" notr="true" type="singleline"/>
    <stringpropertyspecification name="FileTitle" notr="true" type="singleline"/>
    <stringpropertyspecification name="Filter" type="singleline"/>
    <stringpropertyspecification name="FontName" notr="true" type="singleline"/>
    <stringpropertyspecification name="HelpFile" notr="true" type="singleline"/>
    <stringpropertyspecification name="InitDir" notr="true" type="singleline"/>
   </propertyspecifications>
  </customwidget>
 </customwidgets>
</ui>
)";

} // namespace

CdgDesignerPlugin::CdgDesignerPlugin(QObject* parent) : QObject(parent)
{
}

QString CdgDesignerPlugin::name() const
{
    return QStringLiteral("cdg");
}

QString CdgDesignerPlugin::group() const
{
    return QStringLiteral("Pendrix");
}

QString CdgDesignerPlugin::toolTip() const
{
    return QStringLiteral("Common dialogs: open, save, colour and font");
}

QString CdgDesignerPlugin::whatsThis() const
{
    return QStringLiteral(
        "The cdg control runs the standard dialogs for its form. Set its properties here "
        "(title, filter, start folder, font, flags); at run time call ShowOpen, ShowSave, "
        "ShowColor or ShowFont, or set Action, and read the choice back from the same "
        "properties. The control shows only its icon and keeps a fixed size.");
}

QString CdgDesignerPlugin::includeFile() const
{
    return QStringLiteral("pendrix/cdg.h");
}

QIcon CdgDesignerPlugin::icon() const
{
    // IconFace::image draws its picture once and keeps it, so each call here converts that same
    // image into a new pixmap.
    return QIcon(QPixmap::fromImage(IconFace::image()));
}

bool CdgDesignerPlugin::isContainer() const
{
    // Not a container, so Designer lets nothing be dropped into the control.
    return false;
}

QWidget* CdgDesignerPlugin::createWidget(QWidget* parent)
{
    return new cdg(parent);
}

bool CdgDesignerPlugin::isInitialized() const
{
    return initialized_;
}

void CdgDesignerPlugin::initialize(QDesignerFormEditorInterface*)
{
    // The form editor passed in is not used; only the flag is kept.
    initialized_ = true;
}

QString CdgDesignerPlugin::domXml() const
{
    // A temporary cdg with no parent is built only to read its size; for a control that sizes
    // itself at 40 by 40, the rect reads width 40 and height 40.
    const QSize size = cdg().size();
    // The template is plain ASCII, so Latin-1 reads it unchanged; %1 takes the width and %2 the
    // height, in the order of the arg calls.
    return QString::fromLatin1(formTemplate).arg(size.width()).arg(size.height());
}

} // namespace Pendrix
