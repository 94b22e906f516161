// Offers become entries of the sorted final list; the list is thinned, cleared after an
// inline Yes/No question, and the currency in force is shown.
#include "workbench/final_list.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/sorted_list_box.h"
#include "workbench/main_window.h"

namespace workbench {

QString FinalListEntry(const Offer& offer) {
  QStringList fields = {offer.species, offer.sex, offer.age, offer.quantity + QStringLiteral(" Available")};
  if (offer.rare) fields << QStringLiteral("Rare");
  fields << offer.breeding << QStringLiteral("Body size: ") + offer.body_size + offer.body_size_unit
         << offer.price + offer.currency;
  return fields.join(QStringLiteral(" | "));
}

// Any code other than the three listed gives an empty text, so the help label is set to empty.
QString CurrencyHelpText(const QString& currency) {
  if (currency == QLatin1String("EUR")) return QStringLiteral("Your currency is now EUROs");
  if (currency == QLatin1String("USD")) return QStringLiteral("Your currency is now US Dollars");
  if (currency == QLatin1String("GBP")) return QStringLiteral("Your currency is now English Pounds");
  return {};
}

void MainWindow::SetFinalListCommandsEnabled(bool enabled) {
  for (platform::PictureButton* command : {controls_.Cmd_Delete_selected, controls_.CmdCLEAR, controls_.Cmd_Produce_List})
    command->setEnabled(enabled);
}

void MainWindow::Cmd_ADD_Click() {
  MainWindowControls& c = controls_;
  Offer offer;
  offer.species = c.Lbl_Name->Caption();
  offer.sex = c.ComboGender->Text();
  offer.age = c.ComboAge->Text();
  offer.quantity = c.ComboQuantity->Text();
  offer.rare = c.CheckRare->isChecked();
  offer.breeding = c.OptionCB->isChecked() ? c.OptionCB->text() : c.OptionWC->text();
  offer.body_size = c.ComboBodySize->Text();
  offer.body_size_unit = c.ComboBodySizeUnits->Text();
  offer.price = c.TextPrice->text();
  offer.currency = c.ComboCurrency->Text();

  c.ListFinal->AddItem(FinalListEntry(offer));
  // Any addition makes the list non-empty, so delete, clear and produce become usable.
  SetFinalListCommandsEnabled(true);
  // The last entry of the sorted list, which is the new one only when it sorts last.
  c.ListFinal->SetSelectedIndex(c.ListFinal->ItemCount() - 1);
}

void MainWindow::Cmd_Delete_selected_Click() {
  MainWindowControls& c = controls_;
  const int selected = c.ListFinal->SelectedIndex();
  if (selected < 0) return;  // nothing chosen: nothing to delete
  c.ListFinal->RemoveItem(selected);
  const bool empty = c.ListFinal->ItemCount() == 0;
  // After a removal, the selection jumps to the first entry, not the neighbour; an emptied list
  // selects nothing, and its commands are disabled.
  c.ListFinal->SetSelectedIndex(empty ? -1 : 0);
  if (empty) SetFinalListCommandsEnabled(false);
}

// Clear only asks. The Yes/No buttons appear, and the list commands, Add and the species list are
// disabled so nothing changes while the question stands.
void MainWindow::CmdCLEAR_Click() {
  MainWindowControls& c = controls_;
  c.CommandYesClearList->show();
  c.CmdNoDontClear->show();
  SetFinalListCommandsEnabled(false);
  c.Cmd_ADD->setEnabled(false);
  c.Lista_me_araxnes->setEnabled(false);
}

void MainWindow::CommandYesClearList_Click() {
  MainWindowControls& c = controls_;
  c.ListFinal->Clear();
  c.CommandYesClearList->hide();
  c.CmdNoDontClear->hide();
  // The list is now empty, so its commands stay disabled; only Add and the species list return.
  SetFinalListCommandsEnabled(false);
  c.Cmd_ADD->setEnabled(true);
  c.Lista_me_araxnes->setEnabled(true);
}

void MainWindow::CmdNoDontClear_Click() {
  MainWindowControls& c = controls_;
  c.CommandYesClearList->hide();
  c.CmdNoDontClear->hide();
  // The list is untouched, and Clear could only be clicked while its commands were enabled, so
  // they are restored.
  SetFinalListCommandsEnabled(true);
  c.Cmd_ADD->setEnabled(true);
  c.Lista_me_araxnes->setEnabled(true);
}

void MainWindow::ComboCurrency_Click(const QString& currency) {
  MainWindowControls& c = controls_;
  // Every chosen currency is shown, but only EUR, USD and GBP get a help text.
  c.LabelCurrencySet->SetCaption(QStringLiteral("Currency set to: ") + currency);
  c.LabelCurrencySet->show();
  c.LblHelp->SetCaption(CurrencyHelpText(currency));
}

}  // namespace workbench
