/*
 * Builds the fixed-size main window and answers its side commands. The constructor creates the
 * controls, fills them in Form_Load, wires the handlers, installs hover help and centres the
 * window on the primary screen. The window keeps at most one about box through a pointer that
 * turns null when the box is destroyed. It refuses every close request until the exit command sets
 * exiting_, and it paints a background pixmap made once for the window's size.
 */
#include "workbench/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>

#include "platform/app_folder.h"
#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/image_control.h"
#include "platform/widgets/label.h"
#include "platform/widgets/mouse_move_hooks.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/picture_files.h"
#include "platform/widgets/sorted_list_box.h"
#include "platform/widgets/twips.h"
#include "workbench/about_box.h"
#include "workbench/species_catalogue.h"
#include "workbench/window_background.h"

namespace workbench {
namespace {

// The client area of the fixed-size window.
const QSize kClientSize(platform::TwipsToPixels(14100), platform::TwipsToPixels(9030));

// Joins the application folder, the picture folder and the file with the platform separator; with
// '/' as separator, kIconFile gives the application folder followed by "/images/Spider.ico".
std::string PictureFolderPath(const char* file) {
  const std::string separator(1, platform::kPathSeparator);
  return platform::ApplicationFolder() + separator + kPictureFolder + separator + file;
}

// Set on the window, this sheet reaches every control below it; the group boxes are white to match
// the radio buttons and the check box, which are white too.
const char* const kStyleSheet = R"(
QGroupBox {
  background: white;
  border: 1px solid #8fb0d9;
  border-radius: 5px;
  margin-top: 8px;
  font-weight: bold;
  color: #1c4a86;
}
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }
QRadioButton, QCheckBox { background: white; }
QListWidget { border: 1px solid #8fb0d9; border-radius: 3px; }
QListWidget::item:selected { background: #2d6cc0; color: white; }
)";

}  // namespace

// Only a title and a minimise button are asked for, so the window has no close or maximise button.
MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Velkaro"));
  QFont base(QStringLiteral("DejaVu Sans"));
  base.setPointSizeF(8.25);
  base.setStretch(92);  // close to the narrow face the layout was drawn for
  setFont(base);
  setStyleSheet(QString::fromLatin1(kStyleSheet));
  // The fixed size equals the background pixmap's size, so the painted background always covers
  // the whole window.
  setFixedSize(kClientSize);
  background_ = MakeWindowBackground(kClientSize);

  // The order matters. Form_Load and the later steps use the pointers CreateControls sets,
  // handlers are connected only after Form_Load has filled the controls, and InstallHoverHelp
  // needs every control's object name.
  CreateControls();
  Form_Load();
  ConnectHandlers();
  InstallHoverHelp();

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() {
  if (about_box_) delete about_box_.data();
}

// Start-up, before the window is first shown.
void MainWindow::Form_Load() {
  MainWindowControls& c = controls_;
  // Lbl_Name stays hidden until Lista_me_araxnes_Click shows it with the chosen species.
  for (QWidget* hidden : {static_cast<QWidget*>(c.LabelCurrencySet), static_cast<QWidget*>(c.Lbl_Name),
                          static_cast<QWidget*>(c.CmdNoDontClear), static_cast<QWidget*>(c.CommandYesClearList)})
    hidden->hide();
  setWindowIcon(platform::LoadIcon(PictureFolderPath(kIconFile)));
  c.OptionCB->setChecked(true);
  for (const char* currency : {"EUR", "USD", "GBP"}) c.ComboCurrency->AddItem(QString::fromLatin1(currency));
  SetFinalListCommandsEnabled(false);
  // Adding stays impossible until a species is chosen; Lista_me_araxnes_Click enables this
  // command.
  c.Cmd_ADD->setEnabled(false);
  c.LblDATE->SetCaption(ListDateText(QDate::currentDate()));
  c.OptionRefund->setChecked(true);
  FillCombos();
  FillSpeciesList();
  c.Image1->LoadPicture(PictureFolderPath(kStartPictureFile));
}

void MainWindow::FillCombos() {
  MainWindowControls& c = controls_;
  for (const char* age : {"Sling", "Subadult", "Adult"}) c.ComboAge->AddItem(QString::fromLatin1(age));
  for (const char* area : {"Worldwide", "Europe", "U.S.A", "Australia", "Only England", "Only Germany"})
    c.ComboShipping->AddItem(QString::fromLatin1(area));
  // A whole-number counter avoids adding 0.5 again and again: halves 1 gives "0.5" and halves 16
  // gives "8.0", 16 sizes in all.
  for (int halves = 1; halves <= 16; ++halves) c.ComboBodySize->AddItem(QString::number(halves * 0.5, 'f', 1));
  for (const char* unit : {"cm", "mm", "in"}) c.ComboBodySizeUnits->AddItem(QString::fromLatin1(unit));
  // Quantities "1" to "501", 501 items; the combo also takes typed text.
  for (int count = 1; count <= 501; ++count) c.ComboQuantity->AddItem(QString::number(count));
  for (const char* sex : {"Female", "Male", "Unsexed"}) c.ComboGender->AddItem(QString::fromLatin1(sex));
}

// "List date: ", a line break, and the day in the user's short date format.
QString MainWindow::ListDateText(const QDate& day) const {
  return QStringLiteral("List date: \r\n") + QLocale().toString(day, QLocale::ShortFormat);
}

void MainWindow::ConnectHandlers() {
  MainWindowControls& c = controls_;
  connect(c.Lista_me_araxnes, &platform::SortedListBox::ItemChosen, this, &MainWindow::Lista_me_araxnes_Click);
  connect(c.Cmd_ADD, &QAbstractButton::clicked, this, &MainWindow::Cmd_ADD_Click);
  connect(c.Cmd_Delete_selected, &QAbstractButton::clicked, this, &MainWindow::Cmd_Delete_selected_Click);
  connect(c.CmdCLEAR, &QAbstractButton::clicked, this, &MainWindow::CmdCLEAR_Click);
  connect(c.CommandYesClearList, &QAbstractButton::clicked, this, &MainWindow::CommandYesClearList_Click);
  connect(c.CmdNoDontClear, &QAbstractButton::clicked, this, &MainWindow::CmdNoDontClear_Click);
  connect(c.ComboCurrency, &platform::ComboBox::ItemChosen, this, &MainWindow::ComboCurrency_Click);
  connect(c.CmdUpdate, &QAbstractButton::clicked, this, &MainWindow::CmdUpdate_Click);
  connect(c.CmdAbout, &QAbstractButton::clicked, this, &MainWindow::CmdAbout_Click);
  connect(c.Cmd_Produce_List, &QAbstractButton::clicked, this, &MainWindow::Cmd_Produce_List_Click);
  connect(c.Cmd_Exit, &QAbstractButton::clicked, this, &MainWindow::Cmd_Exit_Click);
}

AboutBox* MainWindow::aboutBox() const { return about_box_.data(); }

// There is one about box; a further click brings the open one to the front.
void MainWindow::CmdAbout_Click() {
  if (!about_box_) about_box_ = new AboutBox(this);
  about_box_->show();
  about_box_->raise();
  about_box_->activateWindow();
}

void MainWindow::Cmd_Exit_Click() {
  // exiting_ must be set before close(), or closeEvent would ignore the request. Since the
  // application does not quit when its last window closes, ProgramEnded is what ends the event
  // loop.
  exiting_ = true;
  if (about_box_) about_box_->close();
  close();
  emit ProgramEnded();
}

// The window has no close box; a close request from the window manager (Alt+F4, a close
// button some managers draw anyway) is refused. Only the exit command ends the program.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (exiting_)
    event->accept();
  else
    event->ignore();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

}  // namespace workbench
