#include "desktop/picture_store.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>

#include "desktop/painting.h"
#include "ui/bitmap_file.h"
#include "ui/frame_file.h"
#include "ui/printer.h"

namespace desktop {

std::filesystem::path ProgramFolder() {
  // The link the system keeps to the executable names it by its bytes; Qt's name for it is text, which
  // names another folder when those bytes are not UTF-8.
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && executable.is_absolute()) return executable.parent_path();
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

bool ImagePictureStore::Save(const std::filesystem::path& path, const ui::PictureImage& image) {
  QImage bitmap(std::max(1, TwipsToPixels(image.width)), std::max(1, TwipsToPixels(image.height)),
                QImage::Format_RGB32);
  bitmap.fill(ToQColor(image.back_color));
  {
    QPainter painter(&bitmap);
    PaintPictureImage(painter, image.raster, image.ops, ui::kScaleTwips, ui::Font{});
  }
  // Encoded in memory: Qt's image I/O never opens the path, which may hold a FIFO or a link.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !bitmap.save(&buffer, "BMP")) return false;
  return files_.Write(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

std::optional<ui::PictureImage> ImagePictureStore::Load(const std::filesystem::path& path, double width,
                                                        double height) {
  if (!ui::ReadFrameFile(path, ui::LargestBitmapFileOf(width, height), read_)) return std::nullopt;
  // Read by the headless store's reader, not Qt's: Qt takes a file cut short and leaves the rows it
  // never read as they were in memory, and decodes whatever picture a compressed file claims.
  return ui::PictureOfBitmap(read_, width, height);
}

}  // namespace desktop
