// Conversions to and from Qt's types.
#include "platform/qt/toolkit.h"

#include "platform/encoding.h"

#include <QFile>

#include <array>
#include <cstring>

namespace solvane::platform::qt {

QString display_text(std::string_view text) {
    return QString::fromStdString(to_display_text(text));
}

std::string program_text(const QString& text) {
    const std::string utf8 = text.toStdString();
    const std::string narrow = from_utf8(utf8);
    // A character that the narrow encoding lacks does not survive the way there and back, so a
    // differing result means that the UTF-8 has to be kept.
    return to_utf8(narrow) == utf8 ? narrow : utf8;
}

QString to_qt_path(std::string_view path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string from_qt_path(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QImage to_qt(const image& picture) {
    static_assert(sizeof(color) == 3);
    const auto* bytes = reinterpret_cast<const uchar*>(picture.pixels.data());
    // Our rows are packed, whereas Qt would assume rows padded to four bytes: at a width of 5 a
    // row has 15 bytes, not 16. The first `QImage` only borrows the pixels; converting it makes a
    // copy that may outlive `picture`.
    const qsizetype row_size = qsizetype{picture.width} * 3;
    return QImage(bytes, picture.width, picture.height, row_size, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

image from_qt(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB888);
    image result(from_qt(source.size()));
    // Copying row by row skips the padding that Qt may put after each row.
    for (int y = 0; y < result.height; ++y)
        std::memcpy(static_cast<void*>(&result.at(0, y)), source.constScanLine(y), result.width * sizeof(color));
    return result;
}

Qt::CursorShape to_qt(cursor shape) {
    // The order has to match the values of `cursor`, which index it; `at` throws for a value
    // beyond the end.
    constexpr std::array shapes{Qt::ArrowCursor,        Qt::WaitCursor,      Qt::IBeamCursor,   Qt::CrossCursor,
                                Qt::PointingHandCursor, Qt::WhatsThisCursor, Qt::SizeAllCursor, Qt::DragCopyCursor,
                                Qt::ForbiddenCursor,    Qt::SizeHorCursor,   Qt::SizeVerCursor, Qt::SizeFDiagCursor};
    return shapes.at(static_cast<std::size_t>(shape));
}

} // namespace solvane::platform::qt
