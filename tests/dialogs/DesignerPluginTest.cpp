#include "pendrix/IconFace.h"
#include "pendrix/cdg.h"

#include <QMetaProperty>
#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace Pendrix;

namespace {

// The plugin as Designer finds it: a library file that offers the custom
// widget interface.
class DesignerPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
        plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
        ASSERT_NE(plugin, nullptr) << "the plugin offers no custom widget";
    }

    // Each test gets a fresh plugin object, whatever ran before it.
    void TearDown() override { loader.unload(); }

    QPluginLoader loader{QStringLiteral(PENDRIX_DESIGNER_PLUGIN)};
    QDesignerCustomWidgetInterface* plugin = nullptr;
};

QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

QSize twipsToPixels(const QWidget& widget)
{
    return {int(std::lround(cdg::WidthTwips * widget.logicalDpiX() / 1440.0)),
            int(std::lround(cdg::HeightTwips * widget.logicalDpiY() / 1440.0))};
}

// What the form template says: the new widget's class and size, and the
// string properties it describes, in document order.
struct FormTemplate {
    QString widgetClass;
    QString widgetName;
    QSize size;
    QStringList describedProperties;
    QStringList untranslated;
};

FormTemplate readFormTemplate(const QString& xml)
{
    FormTemplate form;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView element = reader.name();
        if (element == u"widget" && form.widgetClass.isEmpty()) {
            form.widgetClass = reader.attributes().value(QLatin1String("class")).toString();
            form.widgetName = reader.attributes().value(QLatin1String("name")).toString();
        }
        else if (element == u"width")
            form.size.setWidth(reader.readElementText().toInt());
        else if (element == u"height")
            form.size.setHeight(reader.readElementText().toInt());
        else if (element == u"stringpropertyspecification") {
            const QString name = reader.attributes().value(QLatin1String("name")).toString();
            form.describedProperties << name;
            if (reader.attributes().value(QLatin1String("notr")) == u"true")
                form.untranslated << name;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return form;
}

} // namespace

TEST_F(DesignerPlugin, DescribesTheControlForTheWidgetBox)
{
    EXPECT_EQ(plugin->name(), QStringLiteral("cdg"));
    EXPECT_EQ(plugin->group(), QStringLiteral("Pendrix"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("pendrix/cdg.h"));
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_FALSE(plugin->toolTip().isEmpty());
    EXPECT_FALSE(plugin->whatsThis().isEmpty());

    ASSERT_FALSE(plugin->icon().isNull());
    EXPECT_EQ(argb(plugin->icon().pixmap(32, 32).toImage()), argb(IconFace::image()))
        << "the widget box shows the face the control paints";

    EXPECT_FALSE(plugin->isInitialized());
    plugin->initialize(nullptr);
    EXPECT_TRUE(plugin->isInitialized());
}

// A control dropped on a form starts at the size it keeps, and the property
// editor's hints name properties the control really has.
TEST_F(DesignerPlugin, FormTemplatePlacesTheControlAtItsOwnSize)
{
    const FormTemplate form = readFormTemplate(plugin->domXml());
    EXPECT_EQ(form.widgetClass, QStringLiteral("cdg"));
    EXPECT_FALSE(form.widgetName.isEmpty());
    EXPECT_NE(form.widgetName, form.widgetClass) << "generated code would declare 'cdg* cdg;'";
    const cdg control;
    EXPECT_EQ(form.size, twipsToPixels(control));

    ASSERT_FALSE(form.describedProperties.isEmpty());
    for (const QString& name : form.describedProperties) {
        const int index = cdg::staticMetaObject.indexOfProperty(name.toLatin1().constData());
        ASSERT_GE(index, 0) << name.toStdString() << " is no property of the control";
        EXPECT_EQ(cdg::staticMetaObject.property(index).metaType().id(), QMetaType::QString) << name.toStdString();
    }
    EXPECT_TRUE(form.untranslated.contains(QStringLiteral("FileName")));
    EXPECT_FALSE(form.untranslated.contains(QStringLiteral("DialogTitle")));
}

TEST_F(DesignerPlugin, CreatesAWorkingControlOnTheForm)
{
    QWidget form;
    QWidget* widget = plugin->createWidget(&form);
    auto* control = qobject_cast<cdg*>(widget);
    ASSERT_NE(control, nullptr) << "createWidget made no cdg";
    EXPECT_EQ(control->parentWidget(), &form);

    EXPECT_EQ(control->size(), twipsToPixels(*control));
    EXPECT_EQ(control->minimumSize(), control->maximumSize()) << "the form cannot stretch it";

    // The property editor writes and reads by name.
    const struct {
        const char* name;
        QVariant value;
    } edits[] = {
        {"DialogTitle", QStringLiteral("Abrir pedido")},
        {"Filter", QStringLiteral("Pedidos|*.ped")},
        {"CancelError", true},
        {"FontSize", 14},
    };
    for (const auto& edit : edits) {
        ASSERT_TRUE(control->setProperty(edit.name, edit.value)) << edit.name;
        EXPECT_EQ(control->property(edit.name), edit.value) << edit.name;
    }
}

// Run-time values are not offered on the form: a handle or a last error saved
// in a form file would mean nothing, writing Action would run a dialog inside
// Designer, and the generated code cannot pass IconSize a constant.
TEST_F(DesignerPlugin, PropertyEditorOffersOnlyDesignTimeProperties)
{
    const QMetaObject& meta = cdg::staticMetaObject;
    for (const char* hidden : {"Action", "hOwner", "hIcon", "IconSize", "LastErrorNumber", "LastErrorDescription"})
        EXPECT_FALSE(meta.property(meta.indexOfProperty(hidden)).isDesignable()) << hidden;
    for (const char* shown : {"CancelError", "flags", "DialogTitle", "FileName", "Filter", "FontName", "RGBResult"})
        EXPECT_TRUE(meta.property(meta.indexOfProperty(shown)).isDesignable()) << shown;
}
