#include "pendrix/cdg.h"
#include "ui_DesignerForm.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

// A form saved by Designer, with every property the property editor offers
// set on the control, compiled by uic into the code an application builds.
// A property the editor offers but the generated code cannot set breaks the
// build of this test; one the form does not set fails it.
TEST(DesignerForm, SetsEveryOfferedPropertyOfTheControl)
{
    QWidget form;
    Ui::DesignerForm ui;
    ui.setupUi(&form);
    const cdg fresh;

    const QMetaObject& meta = cdg::staticMetaObject;
    int offered = 0;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!property.isDesignable() || !property.isWritable())
            continue;
        ++offered;
        EXPECT_NE(property.read(ui.commonDialog), property.read(&fresh))
            << property.name() << " is offered but the form leaves it as it was";
    }
    EXPECT_GT(offered, 0);
    EXPECT_EQ(ui.commonDialog->DialogTitle(), QStringLiteral("Abrir pedido"));
    EXPECT_EQ(ui.commonDialog->flags(), Pendrix::cdlOFNFileMustExist);
    EXPECT_EQ(ui.commonDialog->size(), fresh.size()) << "the form's geometry cannot resize the control";
}
