/*
 * Runs cdg's colour and font dialogs against a RecordingDialogPlatform. The platform logs every
 * call the control makes, keeps each record it is handed, and answers dialogs through functions a
 * test can replace. Each test sets control properties and shows a dialog. It then checks the
 * recorded structures, the call log, or the properties read back afterwards. The fixture also
 * checks that device contexts taken with GetDC are all released.
 */
#include "pendrix/cdg.h"
#include "pendrix/DialogError.h"

#include "ErrorNumber.h"
#include "RecordingDialogPlatform.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using namespace Pendrix;

namespace {

class ColorAndFont : public ::testing::Test {
protected:
    std::shared_ptr<RecordingDialogPlatform> platform = std::make_shared<RecordingDialogPlatform>();
    cdg control{platform};

    // Every device context the control took is given back.
    void expectDeviceContextsReleased() const
    {
        // Only the counts are compared, not which handles are paired.
        EXPECT_EQ(platform->calls.filter(QStringLiteral("GetDC(")).size(),
                  platform->calls.filter(QStringLiteral("ReleaseDC(")).size())
            << platform->calls.join(u' ').toStdString();
    }
};

QByteArray face(const LOGFONT& font)
{
    return QByteArray(font.lfFaceName, sizeof font.lfFaceName);
}

} // namespace

TEST_F(ColorAndFont, ColorRecordCarriesOwnerColourAndTheColourBitsOfFlags)
{
    const struct {
        std::int32_t flags;
        std::uint32_t handedOver;
    } cases[] = {{0x13, 0x3}, {0xF, 0xF}, {cdlOFNNoReadOnlyReturn, 0x0}};
    control.setHOwner(0x2A);
    control.setRGBResult(255);
    for (const auto& c : cases) {
        control.setFlags(CommonDialog_Flags(c.flags));
        control.ShowColor();
        const auto& call = platform->colorDialogs.back();
        EXPECT_EQ(call.record.Flags, c.handedOver) << c.flags;
        EXPECT_EQ(call.record.lStructSize, 36u);
        EXPECT_EQ(call.record.hwndOwner, 0x2A);
        EXPECT_EQ(call.record.hInstance, platform->libraryInstance);
        EXPECT_EQ(call.record.rgbResult, 255u);
        EXPECT_EQ(call.record.lCustData, 0);
        EXPECT_EQ(call.record.lpfnHook, nullptr);
        EXPECT_EQ(call.record.lpTemplateName, nullptr);
    }
}

TEST_F(ColorAndFont, CustomColoursStartWhiteInEveryDialog)
{
    // The answer writes into custom colour 0, yet the second dialog's recorded custom colours are
    // still all white. The colours therefore do not carry over from one dialog to the next, while
    // rgbResult does come back into RGBResult.
    platform->answerColorDialog = [](CHOOSECOLOR& record) {
        record.lpCustColors[0] = 0x123456;
        record.rgbResult = 0x00FF00;
        return 1;
    };
    control.ShowColor();
    control.ShowColor();
    for (const auto& call : platform->colorDialogs)
        for (COLORREF entry : call.customColors)
            EXPECT_EQ(entry, 0xFFFFFFFFu);
    EXPECT_EQ(control.RGBResult(), 0x00FF00);
}

TEST_F(ColorAndFont, CancelledColourLeavesRGBResult)
{
    control.setRGBResult(0x808080);
    // With no answer set, the platform's default answer cancels. With CancelError off this returns
    // quietly; with it on it reports Cancelled. In both cases RGBResult is left alone.
    control.ShowColor();
    EXPECT_EQ(control.RGBResult(), 0x808080);
    control.setCancelError(true);
    EXPECT_EQ(errorNumber([&] { control.ShowColor(); }), DialogError::Cancelled);
    EXPECT_EQ(control.RGBResult(), 0x808080);
}

TEST_F(ColorAndFont, FontRecordsAreFilledFromTheFontProperties)
{
    control.setHOwner(7);
    control.setFontName(QStringLiteral("DejaVu Sans"));
    control.setFontSize(12);
    control.setBold(true);
    control.setItalic(true);
    control.setUnderline(false);
    control.setStrikeThru(true);
    control.setRGBResult(255);
    control.setFlags(CommonDialog_Flags(cdlCFTTOnly | cdlCFBoth | cdlCFEffects));
    control.ShowFont();

    ASSERT_EQ(platform->fontDialogs.size(), 1u);
    const auto& call = platform->fontDialogs.back();
    const LOGFONT& font = call.font;
    EXPECT_EQ(face(font), "DejaVu Sans" + QByteArray(33 - 11, '\0'));
    // 12 points at 96 pixels per inch is 12 × 96 / 72 = 16 pixels.
    EXPECT_EQ(font.lfHeight, 16);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfUnderline, 0);
    EXPECT_EQ(font.lfStrikeOut, 1);
    EXPECT_EQ(font.lfWidth | font.lfEscapement | font.lfOrientation, 0);
    EXPECT_EQ(font.lfCharSet | font.lfOutPrecision | font.lfClipPrecision | font.lfQuality | font.lfPitchAndFamily, 0);

    const CHOOSEFONT& record = call.record;
    EXPECT_EQ(record.lStructSize, 60u);
    EXPECT_EQ(record.hwndOwner, 7);
    // iPointSize is in tenths of a point, so 12 points is 120.
    EXPECT_EQ(record.iPointSize, 120);
    EXPECT_EQ(record.Flags, 0x141u) << "flags never reach the font dialog";
    EXPECT_EQ(record.rgbColors, 255u);
    EXPECT_EQ(record.lCustData, 0);
    EXPECT_EQ(record.lpfnHook, nullptr);
    EXPECT_EQ(call.templateName, "0");
    EXPECT_EQ(record.hInstance, 0);
    EXPECT_EQ(call.style, "0");
    EXPECT_EQ(record.nFontType, 0x2000);
    EXPECT_EQ(record.nSizeMin | record.nSizeMax, 0);

    // One device context of the owner gives the resolution and is given
    // back; a second one goes with the record and lives through the dialog.
    ASSERT_GE(platform->calls.size(), 4);
    // The first context, 256, is asked for its resolution and released at once. The second GetDC
    // returns 257, which becomes record.hDC.
    EXPECT_EQ(platform->calls.mid(0, 4), (QStringList{u"GetDC(7)"_qs, u"GetDeviceCaps(256,90)"_qs,
                                                       u"ReleaseDC(7,256)"_qs, u"GetDC(7)"_qs}));
    EXPECT_EQ(record.hDC, 257);
    expectDeviceContextsReleased();
}

TEST_F(ColorAndFont, FontHeightIsRoundedToTheNearestEvenOnTies)
{
    const struct {
        int points;
        int pixelsPerInch;
        int height;
    } cases[] = {
        {12, 96, 16}, {10, 96, 13}, {0, 96, 0}, {3, 108, 4}, {5, 108, 8}, {37, 108, 56}, {75, 108, 112}, {-12, 96, -16},
    };
    for (const auto& c : cases) {
        platform->pixelsPerInch = c.pixelsPerInch;
        control.setFontSize(c.points);
        control.ShowFont();
        EXPECT_EQ(platform->fontDialogs.back().font.lfHeight, c.height) << c.points << " pt at " << c.pixelsPerInch;
    }
}

TEST_F(ColorAndFont, FaceNamesMayTakeThirtyTwoBytes)
{
    // The limit is in UTF-8 bytes, not characters. 32 'a' are 32 bytes and 16 'é' are also 32
    // bytes, and each fills the face array with one zero after it.
    const QString fitting[] = {QString(32, u'a'), QString(16, QChar(0xE9))};
    for (const QString& name : fitting) {
        control.setFontName(name);
        control.ShowFont();
        EXPECT_EQ(face(platform->fontDialogs.back().font), name.toUtf8() + '\0');
    }

    platform->fontDialogs.clear();
    platform->calls.clear();
    // 33 'a' or 17 'é' (34 bytes) is one byte too many. The error comes before any platform call,
    // and FontName keeps the too-long value.
    const QString tooLong[] = {QString(33, u'a'), QString(17, QChar(0xE9))};
    for (const QString& name : tooLong) {
        control.setFontName(name);
        EXPECT_EQ(errorNumber([&] { control.ShowFont(); }), DialogError::SubscriptOutOfRange);
        EXPECT_EQ(control.FontName(), name);
    }
    EXPECT_TRUE(platform->fontDialogs.empty());
    EXPECT_TRUE(platform->calls.isEmpty()) << "nothing happens before the check";
}

TEST_F(ColorAndFont, SizesBeyondThirtyTwoBitsOverflowBeforeTheDialog)
{
    // Since iPointSize holds tenths, 300000000 points would be 3,000,000,000 tenths, which is
    // above the 32-bit maximum of 2,147,483,647.
    for (int points : {INT_MAX, 300000000}) {
        control.setFontSize(points);
        EXPECT_EQ(errorNumber([&] { control.ShowFont(); }), DialogError::Overflow) << points;
    }
    EXPECT_TRUE(platform->fontDialogs.empty());
    expectDeviceContextsReleased();
}

TEST_F(ColorAndFont, AConfirmedFontComesBackInTheFontProperties)
{
    control.setFontName(QStringLiteral("Arial"));
    control.setBold(true);
    // The returned FontName comes from the face the platform reports for the created font, not
    // from the "Serif" the dialog wrote into the record.
    platform->textFace = "DejaVu Serif";
    platform->answerFontDialog = [](CHOOSEFONT& record) {
        std::strcpy(record.lpLogFont->lfFaceName, "Serif");
        record.lpLogFont->lfItalic = 1;
        record.lpLogFont->lfUnderline = 0;
        record.lpLogFont->lfStrikeOut = 255;
        record.iPointSize = 105;
        record.rgbColors = 0x00FF00;
        // This font type lacks the 0x100 bit, so Bold turns false even though it was set before
        // the dialog. lfStrikeOut 255 counts as true, and 105 tenths come back as size 10.
        record.nFontType = 0x2000 | 0x200;
        return 1;
    };
    control.ShowFont();

    EXPECT_EQ(control.FontName(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(control.FontSize(), 10);
    EXPECT_FALSE(control.Bold());
    EXPECT_TRUE(control.Italic());
    EXPECT_FALSE(control.Underline());
    EXPECT_TRUE(control.StrikeThru());
    EXPECT_EQ(control.RGBResult(), 0x00FF00);

    // The face is asked of a font made from the record as the dialog left it.
    ASSERT_EQ(platform->createdFonts.size(), 1u);
    // The font is made from the record after the dialog's edits, selected into context 257, asked
    // for its face, then deleted.
    EXPECT_STREQ(platform->createdFonts[0].lfFaceName, "Serif");
    EXPECT_TRUE(platform->calls.contains(u"SelectObject(257,16385)"_qs));
    EXPECT_TRUE(platform->calls.contains(u"GetTextFaceA(257,79)"_qs));
    EXPECT_TRUE(platform->calls.contains(u"DeleteObject(16385)"_qs));
    expectDeviceContextsReleased();
}

TEST_F(ColorAndFont, BoldFollowsTheFontTypeBit)
{
    platform->answerFontDialog = [](CHOOSEFONT& record) {
        record.nFontType = 0x100;
        return 1;
    };
    control.ShowFont();
    EXPECT_TRUE(control.Bold());
}

TEST_F(ColorAndFont, AFontThatCannotBeMadeKeepsTheOldNameOnly)
{
    control.setFontName(QStringLiteral("Old Face"));
    // Making the font fails here, so no face is asked for and the old name stays. The size is
    // still taken from the record: 140 tenths becomes 14.
    platform->fontToCreate = 0;
    platform->answerFontDialog = [](CHOOSEFONT& record) {
        record.iPointSize = 140;
        return 1;
    };
    control.ShowFont();
    EXPECT_EQ(control.FontName(), QStringLiteral("Old Face"));
    EXPECT_EQ(control.FontSize(), 14);
    EXPECT_FALSE(platform->calls.filter(QStringLiteral("GetTextFaceA")).size());
    expectDeviceContextsReleased();
}

TEST_F(ColorAndFont, ACancelledFontChangesNothing)
{
    control.setFontName(QStringLiteral("DejaVu Sans"));
    control.setFontSize(12);
    control.setItalic(true);
    control.setRGBResult(0x0000FF);
    platform->answerFontDialog = [](CHOOSEFONT& record) {
        record.iPointSize = 200;
        record.lpLogFont->lfItalic = 0;
        return 0;
    };
    // The first cancel is silent and the second, with CancelError on, is reported. Neither copies
    // the dialog's edits to the record back into the properties, and no font is created.
    control.ShowFont();
    control.setCancelError(true);
    EXPECT_EQ(errorNumber([&] { control.ShowFont(); }), DialogError::Cancelled);

    EXPECT_EQ(control.FontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(control.FontSize(), 12);
    EXPECT_TRUE(control.Italic());
    EXPECT_EQ(control.RGBResult(), 0x0000FF);
    EXPECT_TRUE(platform->createdFonts.empty());
    expectDeviceContextsReleased();
}
