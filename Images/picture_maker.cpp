// Draws the pictures that travel beside the program into the given Images folder: the
// window icon, the start picture, the default picture, the sales list's logo and one
// picture for every species that has one. A breeder may replace any of them with a
// photograph of the same name.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <cstdio>

#include "gif_writer.h"
#include "tarantula_drawing.h"
#include "workbench/species_catalogue.h"

namespace {

// The window's image control is 2775 x 1695 twips.
const QSize kPictureSize(185, 113);

// Converts to RGB32 first, so the JPEG is written as plain colour whatever format the drawing
// used. The writer's result is returned for main to record.
bool SaveJpeg(const QImage& image, const QString& path) {
  QImageWriter writer(path, "jpeg");
  writer.setQuality(90);
  writer.setProgressiveScanWrite(false);  // baseline: the PDF writer embeds it as it is
  return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

// The whole file is encoded in memory first. Success requires the file to open and every byte to
// be written. Truncate replaces any existing file of that name.
bool SaveGif(const QImage& image, const QString& path) {
  const std::vector<std::uint8_t> bytes = pictures::EncodeGif(image);
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

// The layout suits the 185 x 113 picture size. The spider fills the left 86 x 105 px, and the
// right column from x 86 to 182 holds the title, then the word-wrapped subtitle below it.
QImage DrawTitlePicture(const QString& title, const QString& subtitle, const pictures::Colouring& colours) {
  QImage picture(kPictureSize, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kPictureSize.height());
  sky.setColorAt(0.0, QColor(235, 243, 255));
  sky.setColorAt(1.0, QColor(150, 190, 240));
  painter.fillRect(picture.rect(), sky);
  pictures::DrawTarantula(painter, QRectF(2, 4, 86, kPictureSize.height() - 8), colours);
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setItalic(true);
  font.setPixelSize(24);
  painter.setFont(font);
  painter.setPen(QColor(20, 60, 130));
  painter.drawText(QRect(86, 18, 96, 40), Qt::AlignCenter, title);
  font.setBold(false);
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(QColor(30, 40, 60));
  painter.drawText(QRect(86, 56, 96, 44), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, subtitle);
  return picture;
}

// The logo is 150 x 50 on white. The spider occupies the left 52 x 44, with the name and a smaller
// caption stacked to its right.
QImage DrawLogo() {
  QImage logo(150, 50, QImage::Format_RGB32);
  logo.fill(Qt::white);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  pictures::DrawTarantula(painter, QRectF(0, 3, 52, 44), {QColor(30, 30, 34), QColor(40, 36, 40), QColor(240, 110, 40), Qt::white});
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setItalic(true);
  font.setPixelSize(24);
  painter.setFont(font);
  painter.setPen(QColor(20, 60, 130));
  painter.drawText(QRect(50, 2, 98, 32), Qt::AlignCenter, QStringLiteral("Velkaro"));
  font.setBold(false);
  font.setPixelSize(9);
  painter.setFont(font);
  painter.setPen(QColor(80, 80, 80));
  painter.drawText(QRect(50, 32, 98, 14), Qt::AlignCenter, QStringLiteral("tarantula lists"));
  return logo;
}

QImage DrawIcon(int size) {
  // The image is cleared to transparent, so everything outside the disc stays see-through in the
  // icon.
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient disc(size / 2.0, size / 2.0, size / 2.0);
  disc.setColorAt(0.0, QColor(120, 180, 250));
  disc.setColorAt(1.0, QColor(30, 80, 170));
  painter.setPen(Qt::NoPen);
  painter.setBrush(disc);
  // The half-pixel inset with size - 1 keeps the antialiased rim of the disc inside the image.
  painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
  pictures::DrawTarantula(painter, QRectF(size * 0.05, size * 0.12, size * 0.9, size * 0.76),
                          {QColor(20, 20, 24), QColor(30, 26, 30), QColor(245, 130, 50), Qt::transparent});
  return icon;
}

// The file is decoded again through Qt's own reader. An empty expected size would skip the size
// check, but every caller here passes a real size.
bool Readable(const QString& path, QSize expected) {
  QImageReader reader(path);
  const QImage image = reader.read();
  return !image.isNull() && (expected.isEmpty() || image.size() == expected);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Set before the application object exists, so drawing works without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  // Exit code 2 means wrong usage. Exit code 1 means the folder could not be made or some picture
  // failed.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s IMAGES_FOLDER\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath creates the folder and any missing parents, and it also succeeds when the folder
  // already exists.
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }

  // Failures are only recorded here and checked after everything is written, so one failed picture
  // does not stop the others.
  struct Written {
    QString path;
    QSize size;
    bool saved;
  };
  std::vector<Written> written;
  // Records the size of the drawn image, which the read-back later must match.
  auto jpeg = [&](const QString& name, const QImage& image) {
    written.push_back({folder.filePath(name), image.size(), SaveJpeg(image, folder.filePath(name))});
  };

  // Only species for which OwnPictureFile yields a name get a picture, saved under that name.
  for (const std::string& species : workbench::SpeciesCatalogue()) {
    if (const auto file = workbench::OwnPictureFile(species))
      jpeg(QString::fromStdString(*file), pictures::DrawSpeciesPicture(QString::fromStdString(species), kPictureSize));
  }
  jpeg(QString::fromLatin1(workbench::kStartPictureFile),
       DrawTitlePicture(QStringLiteral("Velkaro"), QStringLiteral("Choose a tarantula from the list"),
                        {QColor(26, 22, 20), QColor(34, 26, 22), QColor(240, 112, 42), Qt::white}));
  jpeg(QStringLiteral("logo.jpeg"), DrawLogo());

  // Greyed colours mark the fallback picture. Saving it as GIF reduces it to at most 256 colours.
  const QImage default_picture =
      DrawTitlePicture(QStringLiteral("Velkaro"), QStringLiteral("No picture of this species yet"),
                       {QColor(110, 110, 116), QColor(90, 90, 96), QColor(200, 200, 205), Qt::white});
  const QString gif_path = folder.filePath(QString::fromLatin1(workbench::kDefaultPictureFile));
  written.push_back({gif_path, default_picture.size(), SaveGif(default_picture, gif_path)});

  const QString icon_path = folder.filePath(QString::fromLatin1(workbench::kIconFile));
  // The recorded size of 32 x 32 matches DrawIcon(32). A false return from the "ico" writer counts
  // as a failure like any other.
  written.push_back({icon_path, QSize(32, 32), QImageWriter(icon_path, "ico").write(DrawIcon(32))});

  int failures = 0;
  for (const Written& file : written) {
    // A file fails if its save reported false, or if it cannot be read back at the size that was
    // drawn.
    if (!file.saved || !Readable(file.path, file.size)) {
      std::fprintf(stderr, "picture not written or not readable: %s\n", qPrintable(file.path));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
