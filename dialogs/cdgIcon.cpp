// The control's icon picker and about box, which share hIcon.
#include "pendrix/cdg.h"

#include "pendrix/DialogError.h"
#include "platform/pendrix/dialogs/ByteText.h"

using namespace Pendrix;

namespace {

// Puts FileName back however the picker ends: while it runs FileName holds
// the padded buffer, and the chosen file is never reported.
class KeptText {
public:
    KeptText(QString& text) : text_(text), kept_(text) {}
    ~KeptText() { text_ = kept_; }

private:
    QString& text_;
    QString kept_;
};

} // namespace

QVariant cdg::ShowIcon()
{
    // A folder, not a file: there is nothing to pick from.
    if (FileName_.endsWith(u'\\'))
        return {};
    QByteArray path = ByteText::encode(FileName_);
    if (path.size() > qsizetype(MAX_PATH))
        throw DialogError::invalidArgument();
    path.append(QByteArray(MAX_PATH - path.size(), '\0'));
    const KeptText restore(FileName_);
    pickIcon(path);
    return {};
}

// The picker is told no buffer size (0), so the platform takes the path
// buffer to be MAX_PATH long, which it is.
void cdg::pickIcon(QByteArray& path)
{
    std::int32_t index = 0;
    FileName_ = ByteText::decode(path);
    const std::int32_t picked = platform_->PickIconDlg(0, path.data(), 0, &index);
    FileName_ = ByteText::decode(path);
    if (picked == 0)
        return;
    HICON large = 0;
    HICON small = 0;
    if (platform_->ExtractIconExA(path.constData(), index, &large, &small, 1) == 0)
        return;
    // The stored size, not the getter's: a control whose IconSize was never
    // read or set holds 0 and takes the small icon.
    hIcon_ = platform_->CopyIcon(IconSize_ == IconSizeLarge ? large : small);
    platform_->DestroyIcon(small);
    platform_->DestroyIcon(large);
}

QVariant cdg::ShowAbout()
{
    if (AppName_.isEmpty())
        AppName_ = QString(QChar(u'\0'));
    platform_->ShellAboutA(hOwner_, ByteText::encode(AppName_).constData(), ByteText::encode(DialogPrompt_).constData(),
                           hIcon_);
    return {};
}
