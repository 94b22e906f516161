// Offers become final-list entries; the list keeps its order and selection through add,
// delete and the inline clear confirmation; the currency choice is shown.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/sorted_list_box.h"
#include "window_driver.h"
#include "workbench/final_list.h"

using namespace window_driver;
using workbench::MainWindowControls;

namespace {

// Reads the entries by index in display order.
QStringList Entries(const platform::SortedListBox* list) {
  QStringList items;
  for (int i = 0; i < list->ItemCount(); ++i) items << list->ItemText(i);
  return items;
}

// Empty has no entries, Filled has entries and no pending clear, Confirming shows the clear
// question.
enum class AreaState { Empty, Filled, Confirming };

// The three states of the final-list area, as the user sees them.
void ExpectState(const MainWindowControls& c, AreaState state) {
  // Delete, Clear and Produce are enabled only in Filled; the species list is disabled and the Yes
  // and No buttons shown only in Confirming; the final list stays enabled in all three states.
  const bool filled = state == AreaState::Filled;
  const bool confirming = state == AreaState::Confirming;
  QCOMPARE(c.ListFinal->ItemCount() > 0, state != AreaState::Empty);
  for (QWidget* command : {c.Cmd_Delete_selected, c.CmdCLEAR, c.Cmd_Produce_List})
    QVERIFY2(command->isEnabled() == filled, qPrintable(command->objectName()));
  if (state != AreaState::Empty) QCOMPARE(c.Cmd_ADD->isEnabled(), !confirming);  // Empty: once a species is chosen
  QCOMPARE(c.Lista_me_araxnes->isEnabled(), !confirming);
  QCOMPARE(c.CommandYesClearList->isVisible(), confirming);
  QCOMPARE(c.CmdNoDontClear->isVisible(), confirming);
  QVERIFY(c.ListFinal->isEnabled());
}

}  // namespace

class FinalListTest : public QObject {
  Q_OBJECT

 private:
  // Recreated by init and destroyed by cleanup, so no entries or choices carry over between test
  // functions.
  std::unique_ptr<workbench::MainWindow> window_;
  MainWindowControls& c() { return window_->controls(); }

  // Choosing the species is what enables Cmd_ADD; ClickItem fails the test when the species is not
  // in the list.
  void Add(const QString& species) {
    QVERIFY(ClickItem(c().Lista_me_araxnes, species));
    QTest::mouseClick(c().Cmd_ADD, Qt::LeftButton);
  }

 private slots:
  void initTestCase() { UseBuiltApplicationFolder(); }
  void init() {
    window_ = ShowWindow();
    QVERIFY(window_);
  }
  void cleanup() { window_.reset(); }

  // Fields are joined with " | ": species, gender, age, quantity plus " Available", "Rare" only
  // when checked, breeding, "Body size: " plus size and units, then price plus currency, giving 7
  // fields or 8 with Rare. An untouched quantity contributes its placeholder "-type or select-",
  // and untouched price and currency contribute nothing.
  void entryFormats() {
    struct Case {
      const char* name;
      std::function<void(MainWindowControls&)> set_up;
      const char* species;
      QString entry;
    };
    const Case cases[] = {
        {"nothing touched", [](MainWindowControls&) {}, "Avicularia avicularia",
         "Avicularia avicularia |  |  | -type or select- Available | Captive Bred | Body size:  | "},
        {"not rare, 7 fields",
         [](MainWindowControls& c) {
           Choose(c.ComboGender, "Female");
           Choose(c.ComboAge, "Adult");
           Choose(c.ComboQuantity, "2");
           Choose(c.ComboBodySize, "5.0");
           Choose(c.ComboBodySizeUnits, "cm");
           c.TextPrice->setText("40");
           Choose(c.ComboCurrency, "EUR");
         },
         "Brachypelma smithi", "Brachypelma smithi | Female | Adult | 2 Available | Captive Bred | Body size: 5.0cm | 40EUR"},
        {"rare, 8 fields",
         [](MainWindowControls& c) {
           Choose(c.ComboGender, "Unsexed");
           Choose(c.ComboAge, "Sling");
           Choose(c.ComboQuantity, "10");
           c.CheckRare->setChecked(true);
           Choose(c.ComboBodySize, "1.0");
           Choose(c.ComboBodySizeUnits, "cm");
           c.TextPrice->setText("30");
           Choose(c.ComboCurrency, "USD");
         },
         "Poecilotheria metallica",
         "Poecilotheria metallica | Unsexed | Sling | 10 Available | Rare | Captive Bred | Body size: 1.0cm | 30USD"},
        {"wild caught, typed texts kept as typed",
         [](MainWindowControls& c) {
           c.OptionWC->setChecked(true);
           c.ComboQuantity->SetText("3 pairs");
           c.ComboBodySize->SetText("2.5");
           c.ComboBodySizeUnits->SetText("in");
           c.TextPrice->setText(" 25 ");
           Choose(c.ComboCurrency, "GBP");
         },
         "Theraphosa blondi", "Theraphosa blondi |  |  | 3 pairs Available | Wild Caught | Body size: 2.5in |  25 GBP"},
        {"rare with nothing else", [](MainWindowControls& c) { c.CheckRare->setChecked(true); }, "Xenesthis immanis",
         "Xenesthis immanis |  |  | -type or select- Available | Rare | Captive Bred | Body size:  | "},
    };
    for (const Case& test : cases) {
      // A fresh window per case, so one case's choices cannot leak into the next; assigning
      // destroys the previous window.
      window_ = ShowWindow();
      QVERIFY(window_);
      test.set_up(c());
      Add(test.species);
      QCOMPARE(Entries(c().ListFinal), QStringList{test.entry});
      // Splitting on " | " counts fields correctly here only because no typed text contains a bar.
      QCOMPARE(test.entry.split(" | ").size(), c().CheckRare->isChecked() ? 8 : 7);
    }
  }

  // FinalListEntry copies fields unchanged: an empty quantity still gets " Available", leaving two
  // spaces after the bar, and a price of " | " adds a ninth field because the bar is not escaped.
  void entryBuilderJoinsFieldsUnchanged() {
    workbench::Offer offer;
    offer.species = "A b";
    offer.quantity = "";
    offer.breeding = "Captive Bred";
    QCOMPARE(workbench::FinalListEntry(offer), QStringLiteral("A b |  |  |  Available | Captive Bred | Body size:  | "));
    offer.rare = true;
    offer.price = " | ";
    QCOMPARE(workbench::FinalListEntry(offer).split(" | ").size(), 9);  // a bar typed by the user stays
  }

  // After each add, the selection is the last row of the sorted list, not the new entry's row:
  // adding "Acanthoscurria atrox" ahead of "Xenesthis immanis" selects index 1, still Xenesthis,
  // and the duplicate add selects index 2.
  void addingKeepsTheOfferAndSelectsTheLastEntry() {
    ExpectState(c(), AreaState::Empty);
    Add("Xenesthis immanis");
    ExpectState(c(), AreaState::Filled);
    QCOMPARE(c().ListFinal->SelectedIndex(), 0);
    Add("Acanthoscurria atrox");  // sorts first: the selection stays on the last entry
    QCOMPARE(c().ListFinal->SelectedIndex(), 1);
    QVERIFY(c().ListFinal->ItemText(1).startsWith("Xenesthis immanis"));
    QVERIFY(c().ListFinal->ItemText(0).startsWith("Acanthoscurria atrox"));
    Add("Acanthoscurria atrox");  // the same offer twice gives two identical entries
    QCOMPARE(c().ListFinal->ItemCount(), 3);
    QCOMPARE(c().ListFinal->ItemText(0), c().ListFinal->ItemText(1));
    QCOMPARE(c().ListFinal->SelectedIndex(), 2);
  }

  // The sorted entries are Avicularia versicolor, Brachypelma smithi and Theraphosa blondi;
  // deleting index 1 removes Brachypelma and moves the selection to 0. Deleting down to empty
  // leaves -1 and the Empty state, and Cmd_ADD stays enabled because the chosen species is kept.
  void deleteSelectsTheFirstEntryAndEmptyingDisables() {
    Add("Brachypelma smithi");
    Add("Avicularia versicolor");
    Add("Theraphosa blondi");
    c().ListFinal->SetSelectedIndex(1);
    QTest::mouseClick(c().Cmd_Delete_selected, Qt::LeftButton);
    QCOMPARE(c().ListFinal->ItemCount(), 2);
    QVERIFY(c().ListFinal->ItemText(0).startsWith("Avicularia versicolor"));
    QVERIFY(c().ListFinal->ItemText(1).startsWith("Theraphosa blondi"));
    QCOMPARE(c().ListFinal->SelectedIndex(), 0);
    ExpectState(c(), AreaState::Filled);

    QTest::mouseClick(c().Cmd_Delete_selected, Qt::LeftButton);
    QCOMPARE(c().ListFinal->SelectedIndex(), 0);
    QTest::mouseClick(c().Cmd_Delete_selected, Qt::LeftButton);
    QCOMPARE(c().ListFinal->ItemCount(), 0);
    QCOMPARE(c().ListFinal->SelectedIndex(), -1);
    ExpectState(c(), AreaState::Empty);
    QVERIFY(c().Cmd_ADD->isEnabled());  // a species has been chosen
  }

  // A delete with nothing selected removes nothing.
  void deleteWithoutSelectionKeepsTheList() {
    Add("Brachypelma smithi");
    Add("Theraphosa blondi");
    c().ListFinal->SetSelectedIndex(-1);
    // In Filled the button stays enabled, so this click reaches the handler with index -1.
    QTest::mouseClick(c().Cmd_Delete_selected, Qt::LeftButton);
    QCOMPARE(c().ListFinal->ItemCount(), 2);
    ExpectState(c(), AreaState::Filled);
  }

  // Clear only switches to Confirming without touching entries; No returns to Filled with entries
  // and selection unchanged; Yes empties the list.
  void clearAsksFirstAndNoChangesNothing() {
    Add("Brachypelma smithi");
    Add("Theraphosa blondi");
    c().ListFinal->SetSelectedIndex(0);
    const QStringList before = Entries(c().ListFinal);

    QTest::mouseClick(c().CmdCLEAR, Qt::LeftButton);
    ExpectState(c(), AreaState::Confirming);
    QCOMPARE(Entries(c().ListFinal), before);
    // The other fields and the currency stay usable while the question stands.
    QVERIFY(c().ComboCurrency->isEnabled() && c().TextPrice->isEnabled() && c().CmdAbout->isEnabled());
    // ClickItem returns false for a name not in the list, and the species list is disabled while
    // the question stands.
    QVERIFY(!ClickItem(c().Lista_me_araxnes, "Nothing such") && !c().Lista_me_araxnes->isEnabled());

    QTest::mouseClick(c().CmdNoDontClear, Qt::LeftButton);
    ExpectState(c(), AreaState::Filled);
    QCOMPARE(Entries(c().ListFinal), before);
    QCOMPARE(c().ListFinal->SelectedIndex(), 0);

    QTest::mouseClick(c().CmdCLEAR, Qt::LeftButton);
    QTest::mouseClick(c().CommandYesClearList, Qt::LeftButton);
    ExpectState(c(), AreaState::Empty);
    QVERIFY(c().Cmd_ADD->isEnabled());
    Add("Avicularia avicularia");  // the list works as before
    ExpectState(c(), AreaState::Filled);
  }

  // While the clear is asked, a click on the species list chooses nothing.
  void speciesListIsClosedWhileConfirming() {
    Add("Brachypelma smithi");
    QTest::mouseClick(c().CmdCLEAR, Qt::LeftButton);
    // The row is found, but the click on the disabled list chooses nothing, so Lbl_Name keeps the
    // first species.
    QVERIFY(ClickItem(c().Lista_me_araxnes, "Theraphosa blondi"));
    QCOMPARE(c().Lbl_Name->Caption(), QStringLiteral("Brachypelma smithi"));
  }

  // The currency label stays hidden until the first choice; each choice then shows the code on the
  // label, a help line naming the currency, and the same code from Currency().
  void currencyChoiceIsShown() {
    const struct {
      const char* currency;
      const char* help;
    } cases[] = {{"EUR", "Your currency is now EUROs"},
                 {"USD", "Your currency is now US Dollars"},
                 {"GBP", "Your currency is now English Pounds"}};
    QVERIFY(!c().LabelCurrencySet->isVisible());
    for (const auto& test : cases) {
      Choose(c().ComboCurrency, test.currency);
      QVERIFY(c().LabelCurrencySet->isVisible());
      QCOMPARE(c().LabelCurrencySet->Caption(), QStringLiteral("Currency set to: ") + test.currency);
      QCOMPARE(c().LblHelp->Caption(), QString::fromLatin1(test.help));
      QCOMPARE(QString::fromStdString(window_->Currency()), QString::fromLatin1(test.currency));
    }
  }

  // Entries keep the currency they were built with; only later adds use the new one. Sorted,
  // Avicularia (GBP) is index 0 and Brachypelma (EUR) index 1.
  void entriesKeepTheirCurrency() {
    Choose(c().ComboCurrency, "EUR");
    c().TextPrice->setText("10");
    Add("Theraphosa blondi");
    Add("Brachypelma smithi");
    const QStringList before = Entries(c().ListFinal);
    Choose(c().ComboCurrency, "GBP");
    QCOMPARE(Entries(c().ListFinal), before);
    Add("Avicularia avicularia");
    QVERIFY(c().ListFinal->ItemText(0).endsWith(" | 10GBP"));
    QVERIFY(c().ListFinal->ItemText(1).endsWith(" | 10EUR"));
  }

  // What the sales list reads is what the window holds.
  void theReportReadsTheControls() {
    // The report accessors return the controls' current values, including the untouched defaults
    // of name, website and shipping costs; SelectFinalEntry(-1) reaches the list and clears its
    // selection.
    Add("Brachypelma smithi");
    c().OptionNA->setChecked(true);
    Choose(c().ComboShipping, "Only Germany");
    c().Textemail->setText("me@example.org");
    QCOMPARE(window_->FinalEntryCount(), 1);
    QCOMPARE(QString::fromStdString(window_->FinalEntry(0)), c().ListFinal->ItemText(0));
    QCOMPARE(window_->Shipping(), std::string("Only Germany"));
    QCOMPARE(window_->Email(), std::string("me@example.org"));
    QCOMPARE(window_->NameCompany(), std::string("Name of breeder or company"));
    QCOMPARE(window_->Website(), std::string("http://"));
    QCOMPARE(window_->ShippingCostHot(), std::string("Hot Weather"));
    QCOMPARE(window_->ShippingCostCold(), std::string("Cold Weather"));
    QVERIFY(window_->NotApplicableSelected() && !window_->RefundSelected() && !window_->ShipNewSelected());
    window_->SelectFinalEntry(-1);
    QCOMPARE(c().ListFinal->SelectedIndex(), -1);
  }
};

QTEST_MAIN(FinalListTest)
#include "final_list_test.moc"
