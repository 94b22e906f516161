/*
 * Declares the main window and the table of pointers to its controls. MainWindow is both the
 * widget and the report::SalesListSource that the sales list report reads, and each of those
 * overrides reads the live state of one control. Its setup steps and handlers are defined across
 * several source files, but all of them go through controls_, which CreateControls fills before
 * anything else reads it.
 */
#pragma once

#include <QDate>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "report/sales_list_source.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace platform {
class DropDownList;
class EditableCombo;
class ImageControl;
class Label;
class MouseMoveHooks;
class PictureButton;
class SortedListBox;
}  // namespace platform

namespace workbench {

class AboutBox;

// The controls of the main window, under their design names.
struct MainWindowControls {
  // All pointers are null until CreateControls sets them; each widget is created with the window
  // or one of its frames as parent, so Qt deletes it with the window.
  platform::Label* LblList1;
  platform::SortedListBox* Lista_me_araxnes;
  platform::Label* LblHelp;
  platform::PictureButton* CmdAbout;
  platform::PictureButton* CmdUpdate;
  platform::Label* LblBrovnik;
  platform::Label* Lbl_Name;

  QGroupBox* Frame3;
  platform::Label* LblGender;
  platform::DropDownList* ComboGender;
  platform::Label* LblAge;
  platform::DropDownList* ComboAge;
  platform::Label* LblQuantity;
  // Editable, so the quantity may be any typed text, not only one of the listed counts.
  platform::EditableCombo* ComboQuantity;

  QGroupBox* Frame1;
  // The two breeding options are children of the window, not of Frame1, and a QButtonGroup keeps
  // them exclusive.
  QRadioButton* OptionCB;
  QRadioButton* OptionWC;
  QCheckBox* CheckRare;
  platform::Label* LabelBodySize;
  platform::EditableCombo* ComboBodySize;
  platform::EditableCombo* ComboBodySizeUnits;

  QGroupBox* FramePrice;
  QLineEdit* TextPrice;
  platform::DropDownList* ComboCurrency;
  platform::PictureButton* Cmd_ADD;

  QGroupBox* Frame2;
  platform::Label* LabelShipping;
  platform::DropDownList* ComboShipping;
  platform::Label* LabelShippingCost;
  QLineEdit* TextShippingCostHot;
  QLineEdit* TextShippingCostCold;
  platform::Label* LabelDOA;
  QRadioButton* OptionRefund;
  QRadioButton* OptionShipNew;
  QRadioButton* OptionNA;

  platform::Label* LabelCurrencySet;
  platform::Label* LblDATE;
  platform::SortedListBox* ListFinal;
  // Both confirmation buttons start hidden in Form_Load.
  platform::PictureButton* CommandYesClearList;
  platform::PictureButton* CmdNoDontClear;

  QGroupBox* Frame4;
  QLineEdit* TextNameCompany;
  QLineEdit* Textemail;
  QLineEdit* TextWebsite;
  platform::Label* LblDemoImage;
  platform::ImageControl* Image1;

  platform::PictureButton* Cmd_Delete_selected;
  platform::PictureButton* CmdCLEAR;
  platform::PictureButton* Cmd_Produce_List;
  platform::PictureButton* Cmd_Exit;
};

// Form1: the only working window. Everything the breeder enters lives in its controls.
class MainWindow : public QWidget, public report::SalesListSource {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // Gives callers write access to every control pointer.
  MainWindowControls& controls() { return controls_; }
  AboutBox* aboutBox() const;  // the open about box, or nullptr

  // What the sales list reads.
  std::string NameCompany() const override;
  std::string ListDateCaption() const override;
  std::string Website() const override;
  std::string Email() const override;
  int FinalEntryCount() const override;
  std::string FinalEntry(int index) const override;
  void SelectFinalEntry(int index) override;
  std::string Shipping() const override;
  std::string ShippingCostHot() const override;
  std::string ShippingCostCold() const override;
  std::string Currency() const override;
  bool RefundSelected() const override;
  bool ShipNewSelected() const override;
  bool NotApplicableSelected() const override;

 signals:
  // The exit command closed the window; the program is to end now.
  void ProgramEnded();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void ConnectHandlers();
  void Form_Load();
  void FillCombos();
  QString ListDateText(const QDate& day) const;

  // Species catalogue.
  void FillSpeciesList();
  void Lista_me_araxnes_Click();

  // Offers and the final list.
  void Cmd_ADD_Click();
  void Cmd_Delete_selected_Click();
  void CmdCLEAR_Click();
  void CommandYesClearList_Click();
  void CmdNoDontClear_Click();
  void ComboCurrency_Click(const QString& currency);
  void SetFinalListCommandsEnabled(bool enabled);

  // Hover help and the side commands.
  void InstallHoverHelp();
  void CmdUpdate_Click();
  void CmdAbout_Click();
  void Cmd_Produce_List_Click();
  void Cmd_Exit_Click();

  // The empty braces value-initialise every pointer to null.
  MainWindowControls controls_{};
  // Null until InstallHoverHelp creates the hooks.
  platform::MouseMoveHooks* hover_hooks_ = nullptr;
  // A guarded pointer: it reads as null once the about box is destroyed, so CmdAbout_Click then
  // creates a new one.
  QPointer<AboutBox> about_box_;
  QPixmap background_;
  // Set only by Cmd_Exit_Click; closeEvent accepts a close only when it is true.
  bool exiting_ = false;
};

}  // namespace workbench
