// The clipboard, as MIME types.
#include "platform/clipboard.h"

#include "platform/encoding.h"
#include "platform/qt/toolkit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <map>

namespace solvane::platform {

namespace {

// The type that a format is put as, then others under which it is recognised.
QStringList types_of(clipboard_format format) {
    switch (format) {
    case clipboard_format::text:
    // Both text formats share one type, so a clipboard holding plain text has both.
    case clipboard_format::unicode_text: return {"text/plain"};
    case clipboard_format::rich_text: return {"text/rtf", "application/rtf", "text/richtext"};
    // The name under which QMimeData keeps an image set with setImageData.
    case clipboard_format::bitmap: return {"application/x-qt-image"};
    case clipboard_format::metafile: return {"image/x-wmf", "image/wmf"};
    case clipboard_format::regions: return {"application/x-solvane-regions"};
    case clipboard_format::native: return {"application/x-solvane-native"};
    case clipboard_format::object_link: return {"application/x-solvane-object-link"};
    case clipboard_format::owner_link: return {"application/x-solvane-owner-link"};
    }
    return {};
}

// What has been put since the last clear. The desktop only takes all the formats at once.
struct offer {
    // Putting a format again replaces its earlier bytes.
    std::map<clipboard_format, std::string> data;
    std::optional<image> picture;
};

// Outlives each single put: without clear_clipboard() first, formats put earlier are offered again
// along with the new one.
offer offered;

QClipboard& system_clipboard() {
    // Qt's clipboard needs the application object, so it is made sure of here, before every
    // access.
    qt::ensure_application();
    return *QGuiApplication::clipboard();
}

void publish() {
    // Built afresh for each put, because the clipboard takes ownership of the object it is given.
    auto* mime = new QMimeData;
    for (const auto& [format, bytes] : offered.data) {
        // Text is in the program's own encoding and is converted, while unicode_text is UTF-8
        // already.
        if (format == clipboard_format::text)
            mime->setText(QString::fromStdString(to_utf8(bytes)));
        else if (format == clipboard_format::unicode_text)
            mime->setText(QString::fromStdString(bytes));
        else
            mime->setData(types_of(format).front(), QByteArray::fromStdString(bytes));
    }
    if (offered.picture)
        mime->setImageData(qt::to_qt(*offered.picture));
    system_clipboard().setMimeData(mime);
}

std::optional<QString> available_type(clipboard_format format) {
    const QMimeData* mime = system_clipboard().mimeData();
    // The first name that matches wins, so RTF offered only as application/rtf is still found,
    // under that name.
    for (const QString& type : types_of(format)) {
        if (mime != nullptr && mime->hasFormat(type))
            return type;
    }
    return std::nullopt;
}

} // namespace

void clear_clipboard() {
    // Forgotten as well, or the next put would bring the old formats back.
    offered = {};
    system_clipboard().clear();
}

void put_clipboard(clipboard_format format, std::string_view bytes) {
    // Copied, so the caller's bytes need not outlast the call.
    offered.data[format] = bytes;
    publish();
}

void put_clipboard_image(const image& picture) {
    offered.picture = picture;
    publish();
}

bool clipboard_has(clipboard_format format) {
    return available_type(format).has_value();
}

bool clipboard_is_empty() {
    const QMimeData* mime = system_clipboard().mimeData();
    return mime == nullptr || mime->formats().isEmpty();
}

std::optional<std::string> clipboard_data(clipboard_format format) {
    const std::optional<QString> type = available_type(format);
    const QMimeData* mime = system_clipboard().mimeData();
    if (!type || mime == nullptr)
        return std::nullopt;
    // The reverse of the conversion in publish().
    if (format == clipboard_format::text)
        return from_utf8(mime->text().toStdString());
    if (format == clipboard_format::unicode_text)
        return mime->text().toStdString();
    // Read under the name that was found, which need not be the one this program puts.
    return mime->data(*type).toStdString();
}

std::optional<image> clipboard_image() {
    QImage picture = system_clipboard().image();
    if (picture.isNull())
        return std::nullopt;
    // At a ratio of 2, a picture 200 pixels wide would be drawn only 100 wide on the new image.
    picture.setDevicePixelRatio(1);
    QImage opaque(picture.size(), QImage::Format_RGB32);
    // The result has no transparency, so clear parts come out white and half-clear ones are
    // blended with white.
    opaque.fill(Qt::white);
    // The painter is a temporary and ends with this statement, before the image is read.
    QPainter(&opaque).drawImage(0, 0, picture);
    return qt::from_qt(opaque);
}

} // namespace solvane::platform
