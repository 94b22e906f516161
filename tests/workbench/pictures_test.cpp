// The pictures the build draws beside the program.
#include <QImageReader>
#include <QTest>
#include <filesystem>

#include "pdf/writer.h"
#include "tests/support/test_files.h"
#include "workbench/species_catalogue.h"

namespace {

// Built pictures folder, with a trailing slash so file names can be appended directly.
const std::string kImages = std::string(VELKARO_APP_DIR) + "/Images/";

// Reads the whole image and returns its size, storing the detected format when asked. An
// unreadable file yields a null image whose empty size fails every size comparison here.
QSize PictureSize(const std::string& path, QByteArray* format = nullptr) {
  QImageReader reader(QString::fromStdString(path));
  if (format) *format = reader.format();
  return reader.read().size();
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void everySpeciesPictureUnderItsExactName() {
    int count = 0;
    for (const std::string& species : workbench::SpeciesCatalogue()) {
      const auto file = workbench::OwnPictureFile(species);
      if (!file) continue;
      ++count;
      QByteArray format;
      // Every picture of its own must be a 185×113 JPEG, the size the picture control takes.
      QCOMPARE(PictureSize(kImages + *file, &format), QSize(185, 113));
      QCOMPARE(format, QByteArray("jpeg"));
    }
    QCOMPARE(count, 103);
    int jpegs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kImages))
      jpegs += entry.path().extension() == ".jpeg" && entry.path().filename() != "logo.jpeg";
    QCOMPARE(jpegs, 103);
  }

  void windowPictures() {
    QByteArray format;
    QCOMPARE(PictureSize(kImages + "Velkaro.JPEG", &format), QSize(185, 113));
    QCOMPARE(format, QByteArray("jpeg"));
    QCOMPARE(PictureSize(kImages + "Velkaro.gif", &format), QSize(185, 113));
    QCOMPARE(format, QByteArray("gif"));
    // Checks the header text directly as well as the format Qt detects.
    QVERIFY(testing_support::ReadFile(kImages + "Velkaro.gif").starts_with("GIF89a"));
    QCOMPARE(PictureSize(kImages + "Spider.ico", &format), QSize(32, 32));
    QCOMPARE(format, QByteArray("ico"));
  }

  // The sales list embeds the logo unchanged: a baseline JFIF JPEG that the writer accepts.
  void logoSuitsTheWriter() {
    const std::string logo = testing_support::ReadFile(kImages + "logo.jpeg");
    // The minimum size keeps every fixed offset read below inside the string.
    QVERIFY(logo.size() >= 250);
    QCOMPARE(logo.substr(0, 4), std::string("\xFF\xD8\xFF\xE0", 4));
    QCOMPARE(logo.substr(6, 5), std::string("JFIF\0", 5));
    QVERIFY(static_cast<unsigned char>(logo[13]) <= 2);  // density unit
    QVERIFY(logo.find("\xFF\xC0") != std::string::npos);   // baseline frame
    QVERIFY(logo.find("\xFF\xC2") == std::string::npos);   // not progressive
    QCOMPARE(PictureSize(kImages + "logo.jpeg"), QSize(150, 50));

    testing_support::MessageRecorder messages;
    qoxPDF writer;
    // The writer must report a positive width and height without raising any message.
    QVERIFY(writer.PDFImageWidth(kImages + "logo.jpeg") > 0);
    QVERIFY(writer.PDFImageHeight(kImages + "logo.jpeg") > 0);
    QVERIFY(messages.messages().empty());
  }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
