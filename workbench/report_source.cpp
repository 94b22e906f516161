// What the sales list report reads from the window, and the produce command.
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <exception>

#include "platform/app_folder.h"
#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sorted_list_box.h"
#include "report/sales_list_report.h"
#include "workbench/main_window.h"

namespace workbench {

std::string MainWindow::NameCompany() const { return controls_.TextNameCompany->text().toStdString(); }
std::string MainWindow::ListDateCaption() const { return controls_.LblDATE->Caption().toStdString(); }
std::string MainWindow::Website() const { return controls_.TextWebsite->text().toStdString(); }
std::string MainWindow::Email() const { return controls_.Textemail->text().toStdString(); }
int MainWindow::FinalEntryCount() const { return controls_.ListFinal->ItemCount(); }
std::string MainWindow::FinalEntry(int index) const { return controls_.ListFinal->ItemText(index).toStdString(); }
// This changes the selection the user sees in the final list.
void MainWindow::SelectFinalEntry(int index) { controls_.ListFinal->SetSelectedIndex(index); }
std::string MainWindow::Shipping() const { return controls_.ComboShipping->Text().toStdString(); }
std::string MainWindow::ShippingCostHot() const { return controls_.TextShippingCostHot->text().toStdString(); }
std::string MainWindow::ShippingCostCold() const { return controls_.TextShippingCostCold->text().toStdString(); }
std::string MainWindow::Currency() const { return controls_.ComboCurrency->Text().toStdString(); }
bool MainWindow::RefundSelected() const { return controls_.OptionRefund->isChecked(); }
bool MainWindow::ShipNewSelected() const { return controls_.OptionShipNew->isChecked(); }
bool MainWindow::NotApplicableSelected() const { return controls_.OptionNA->isChecked(); }

namespace {

// The window does not answer while the list is written: say so with the pointer.
class BusyCursor {
 public:
  // The override is restored in the destructor, so also when the report throws; copying is deleted
  // so each object pushes and pops exactly one override.
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

void MainWindow::Cmd_Produce_List_Click() {
  // The failure text is kept until the busy block has ended, so the normal cursor is back before
  // the message box appears.
  QString failure;
  {
    BusyCursor busy;
    try {
      // Only std::exception and its subclasses are caught here; an exception whose what() text is
      // empty ends with no message at all.
      report::ProduceSalesList(*this, platform::ApplicationFolder());
    } catch (const std::exception& error) {
      failure = QString::fromUtf8(error.what());
    }
  }
  // Nothing is said on success: the list opens in the viewer.
  if (!failure.isEmpty()) QMessageBox::critical(this, windowTitle(), failure);
}

}  // namespace workbench
