// Fills the real window offscreen with a few offers, produces the sales list and saves its
// first page as a PNG for the README. Usage: velkaro_list_picture PAGE.png
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "platform/app_folder.h"
#include "platform/launcher.h"
#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/sorted_list_box.h"
#include "tests/support/run_tool.h"
#include "workbench/main_window.h"

namespace fs = std::filesystem;

namespace {

// Selects the item whose text matches exactly and then emits activated by hand, because
// setCurrentIndex alone emits only currentIndexChanged and the window reacts to activated as it
// would to a user's pick. A text that is not in the combo gives index -1, which clears the
// selection and still emits activated(-1).
void Choose(platform::ComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Clicks the centre of the first exact match through the viewport so the list's own click handling
// runs. Scrolling first puts the item's rectangle inside the viewport. A name that is not listed
// does nothing.
void ClickItem(platform::SortedListBox* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) return;
  list->scrollToItem(found.first());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

}  // namespace

int main(int argc, char* argv[]) {
  // Set before QApplication is constructed, because the platform plugin is chosen then; it lets
  // the window run without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PAGE.png\n", argv[0]);
    return 2;
  }
  // Written in a folder of its own, so no list of the user's is replaced.
  const fs::path folder = fs::temp_directory_path() / "velkaro-list-picture";
  // Cleared first because copy_file without an overwrite option throws when the target already
  // exists from an earlier run.
  fs::remove_all(folder);
  fs::create_directories(folder / "Images");
  fs::copy(fs::path(VELKARO_APP_DIR) / "Fonts", folder / "Fonts");
  fs::copy_file(fs::path(VELKARO_APP_DIR) / "Images" / "logo.jpeg", folder / "Images" / "logo.jpeg");
  // From here the window reads its fonts and logo from this folder and writes T-List.pdf into it,
  // which is read back below.
  platform::SetApplicationFolder(folder.string());
  // Starts nothing and reports success, so producing the list opens no viewer.
  platform::SetLauncher([](const std::vector<std::string>&, platform::WindowStyle) { return true; });

  workbench::MainWindow window;
  window.show();
  auto& c = window.controls();
  c.TextNameCompany->setText(QStringLiteral("Acme Tarantulas"));
  c.TextWebsite->setText(QStringLiteral("www.acme-tarantulas.example"));
  c.Textemail->setText(QStringLiteral("sales@acme-tarantulas.example"));
  Choose(c.ComboShipping, QStringLiteral("Europe"));
  struct Offer {
    const char *species, *sex, *age, *quantity, *size, *price;
  } offers[] = {{"Brachypelma smithi", "Female", "Adult", "2", "6.0", "90"},
                {"Grammostola rosea", "Male", "Subadult", "4", "4.5", "35"},
                {"Poecilotheria metallica", "Unsexed", "Sling", "10", "1.0", "60"},
                {"Avicularia avicularia", "Female", "Subadult", "3", "4.0", "40"},
                {"Theraphosa blondi", "Unsexed", "Sling", "5", "2.0", "75"},
                {"Chromatopelma cyaneopubescens", "Unsexed", "Sling", "8", "1.5", "30"}};
  // Currency and units are chosen once, before the loop, and stay the same for every offer.
  Choose(c.ComboCurrency, QStringLiteral("EUR"));
  Choose(c.ComboBodySizeUnits, QStringLiteral("cm"));
  // Each pass selects the species first, which enables Add, then sets sex, age, quantity, size and
  // price, and presses Add to append one entry.
  for (const auto& offer : offers) {
    ClickItem(c.Lista_me_araxnes, QString::fromLatin1(offer.species));
    Choose(c.ComboGender, QString::fromLatin1(offer.sex));
    Choose(c.ComboAge, QString::fromLatin1(offer.age));
    Choose(c.ComboQuantity, QString::fromLatin1(offer.quantity));
    Choose(c.ComboBodySize, QString::fromLatin1(offer.size));
    c.TextPrice->setText(QString::fromLatin1(offer.price));
    QTest::mouseClick(c.Cmd_ADD, Qt::LeftButton);
  }
  QTest::mouseClick(c.Cmd_Produce_List, Qt::LeftButton);

  const std::string page = argv[1];
  // pdftoppm with -singlefile adds ".png" itself, so a trailing ".png" is removed. For example,
  // "out/page.png" becomes the stem "out/page", and the file is written back as "out/page.png". A
  // name without ".png" gets the extension added.
  const std::string stem = page.size() > 4 && page.substr(page.size() - 4) == ".png" ? page.substr(0, page.size() - 4) : page;
  // Renders only page 1 (-f 1 -l 1) at 80 dpi.
  auto rendered = testing_support::RunTool(
      {"pdftoppm", "-f", "1", "-l", "1", "-r", "80", "-png", "-singlefile", (folder / "T-List.pdf").string(), stem});
  // The folder is removed before the exit code is checked, so it goes on both the success path and
  // the failure path.
  fs::remove_all(folder);
  if (rendered.exit_code != 0) {
    std::fprintf(stderr, "pdftoppm failed: %s\n", rendered.output.c_str());
    return 1;
  }
  std::printf("%s\n", page.c_str());
  return 0;
}
