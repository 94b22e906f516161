// Creates the main window's controls at their design places (in twips), with their design
// captions, fonts and colours.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/widgets/combo_boxes.h"
#include "platform/widgets/image_control.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/sorted_list_box.h"
#include "platform/widgets/twips.h"
#include "workbench/button_faces.h"
#include "workbench/main_window.h"

namespace workbench {
namespace {

using platform::TwipsRect;

// Sets the object name that hover help looks up, and the geometry, in the coordinates of the
// control's parent.
template <typename Control>
Control* Place(Control* control, const char* name, QRect place) {
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  return control;
}

// Starts from the widget's font so the window's family and stretch carry over; bold and italic are
// always set, to false unless asked for.
QFont SizedFont(const QWidget* widget, double points, bool bold = false, bool italic = false) {
  QFont font = widget->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

platform::Label* NewLabel(QWidget* parent, const char* name, const QString& caption, QRect place) {
  return Place(new platform::Label(caption, parent), name, place);
}

QGroupBox* NewFrame(QWidget* parent, const char* name, const QString& caption, QRect place) {
  return Place(new QGroupBox(caption, parent), name, place);
}

QLineEdit* NewTextBox(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* box = Place(new QLineEdit(text, parent), name, place);
  // Puts the cursor at the start so a long initial text shows its beginning.
  box->setCursorPosition(0);
  return box;
}

// The face is drawn at the size of the place the button gets.
platform::PictureButton* NewPictureButton(QWidget* parent, const char* name, ButtonFace face, QRect place) {
  return Place(new platform::PictureButton(DrawButtonFace(face, place.size()), FaceWords(face), parent), name,
               place);
}

}  // namespace

// Creates every control in controls_ and must run before the other setup steps. Places are given
// in twips. A control created inside a frame is measured from the frame's corner, and one created
// on the window from the window's corner.
void MainWindow::CreateControls() {
  MainWindowControls& c = controls_;
  QWidget* form = this;

  // Left column: the species list, the help line and the small side commands.
  c.LblList1 = NewLabel(form, "LblList1", QStringLiteral("Select from the list to proceed"), TwipsRect(240, 120, 3975, 315));
  c.LblList1->setFont(SizedFont(this, 9.75, true));
  // Sorts the species names for the user.
  c.Lista_me_araxnes = Place(new platform::SortedListBox(form), "Lista_me_araxnes", TwipsRect(240, 480, 3975, 7500));
  c.Lista_me_araxnes->setFont(SizedFont(this, 9.75));
  // Two lines, so that the longest help texts fit above the side commands.
  c.LblHelp = NewLabel(form, "LblHelp", QStringLiteral("Help"), TwipsRect(240, 8130, 3975, 495));
  // Wrapping lets a help text run onto the label's second line.
  c.LblHelp->setWordWrap(true);
  c.LblHelp->setFont(SizedFont(this, 7.5));
  c.LblHelp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  c.CmdAbout = NewPictureButton(form, "CmdAbout", ButtonFace::About, TwipsRect(240, 8640, 870, 375));
  c.CmdUpdate = NewPictureButton(form, "CmdUpdate", ButtonFace::Update, TwipsRect(1200, 8640, 870, 375));
  c.LblBrovnik = NewLabel(form, "LblBrovnik", QStringLiteral("Software by Brovnik"), TwipsRect(2160, 8760, 2055, 255));
  // The serif style hint lets a serif fallback be chosen when DejaVu Serif is not installed.
  QFont serif(QStringLiteral("DejaVu Serif"));
  serif.setStyleHint(QFont::Serif);
  serif.setPointSizeF(8.25);
  c.LblBrovnik->setFont(serif);
  c.LblBrovnik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // Middle column: one offer.
  c.Lbl_Name = NewLabel(form, "Lbl_Name", QStringLiteral("Label1"), TwipsRect(4440, 240, 7455, 495));
  // Choosing a species later sets this label to 18 points and bold, keeping the italic set here.
  c.Lbl_Name->setFont(SizedFont(this, 13.5, true, true));

  c.Frame3 = NewFrame(form, "Frame3", QStringLiteral("Basic information"), TwipsRect(4440, 720, 2895, 1800));
  c.LblGender = NewLabel(c.Frame3, "LblGender", QStringLiteral("Gender:"), TwipsRect(120, 390, 1200, 270));
  // Each combo in this frame starts at x 1320, where its label, 120 + 1200 twips, ends.
  c.ComboGender = Place(new platform::DropDownList(c.Frame3), "ComboGender", TwipsRect(1320, 345, 1455, 360));
  c.LblAge = NewLabel(c.Frame3, "LblAge", QStringLiteral("Age:"), TwipsRect(120, 870, 1200, 270));
  c.ComboAge = Place(new platform::DropDownList(c.Frame3), "ComboAge", TwipsRect(1320, 825, 1455, 360));
  c.LblQuantity = NewLabel(c.Frame3, "LblQuantity", QStringLiteral("Available:"), TwipsRect(120, 1350, 1200, 270));
  c.ComboQuantity = Place(new platform::EditableCombo(c.Frame3), "ComboQuantity", TwipsRect(1320, 1305, 1455, 360));
  // This is real text, not a placeholder: it stays the combo's value until the user types or picks
  // a quantity.
  c.ComboQuantity->SetText(QStringLiteral("-type or select-"));
  for (platform::Label* label : {c.LblGender, c.LblAge, c.LblQuantity}) label->setFont(SizedFont(this, 9.75));

  // The breeding options and the rare box lie over the frame, on the window itself.
  c.Frame1 = NewFrame(form, "Frame1", QStringLiteral("More information"), TwipsRect(4440, 2640, 2895, 1695));
  c.LabelBodySize = NewLabel(c.Frame1, "LabelBodySize", QStringLiteral("Body size:"), TwipsRect(120, 1140, 1080, 270));
  // Size value and unit are two editable combos side by side: 1200 + 840 ends at 2040, leaving 60
  // twips before the unit at 2100.
  c.ComboBodySize = Place(new platform::EditableCombo(c.Frame1), "ComboBodySize", TwipsRect(1200, 1095, 840, 360));
  c.ComboBodySizeUnits =
      Place(new platform::EditableCombo(c.Frame1), "ComboBodySizeUnits", TwipsRect(2100, 1095, 675, 360));
  // Window coordinates: x 4560 is Frame1's 4440 plus 120, and y 2970 is its 2640 plus 330, so the
  // options appear inside the frame.
  c.OptionCB = Place(new QRadioButton(QStringLiteral("Captive Bred"), form), "OptionCB", TwipsRect(4560, 2970, 1365, 300));
  c.OptionWC = Place(new QRadioButton(QStringLiteral("Wild Caught"), form), "OptionWC", TwipsRect(5955, 2970, 1290, 300));
  c.CheckRare = Place(new QCheckBox(QStringLiteral("Rare Specimen"), form), "CheckRare", TwipsRect(4560, 3315, 2655, 300));
  // Parented to the window, the group keeps the two options mutually exclusive for as long as the
  // window lives.
  auto* breeding = new QButtonGroup(this);
  breeding->addButton(c.OptionCB);
  breeding->addButton(c.OptionWC);

  c.FramePrice = NewFrame(form, "FramePrice", QStringLiteral("Price per one tarantula"), TwipsRect(4440, 4440, 2895, 855));
  c.ComboCurrency = Place(new platform::DropDownList(c.FramePrice), "ComboCurrency", TwipsRect(1500, 345, 1275, 360));
  // On the window, at 4440 + 120 and 4440 + 345, on the same row as the currency combo inside
  // FramePrice.
  c.TextPrice = NewTextBox(form, "TextPrice", QString(), TwipsRect(4560, 4785, 1335, 360));
  c.TextPrice->setPlaceholderText(QStringLiteral("0.00"));

  // The add button fills the gap between FramePrice, which ends at 5295, and Frame2 at 6600: 5400
  // + 1095 = 6495.
  c.Cmd_ADD = NewPictureButton(form, "Cmd_ADD", ButtonFace::Add, TwipsRect(4440, 5400, 2895, 1095));

  c.Frame2 = NewFrame(form, "Frame2", QStringLiteral("Shipping and Cost"), TwipsRect(4440, 6600, 2895, 2295));
  c.LabelShipping = NewLabel(c.Frame2, "LabelShipping", QStringLiteral("Shipping available to:"), TwipsRect(120, 285, 2655, 240));
  c.ComboShipping = Place(new platform::DropDownList(c.Frame2), "ComboShipping", TwipsRect(120, 525, 2655, 330));
  c.LabelShippingCost = NewLabel(c.Frame2, "LabelShippingCost", QStringLiteral("Shipping cost:"), TwipsRect(120, 900, 2655, 240));
  // The weather words are initial text, which ShippingCostHot and ShippingCostCold return
  // unchanged if the user types nothing.
  c.TextShippingCostHot = NewTextBox(c.Frame2, "TextShippingCostHot", QStringLiteral("Hot Weather"), TwipsRect(120, 1140, 1290, 330));
  c.TextShippingCostCold = NewTextBox(c.Frame2, "TextShippingCostCold", QStringLiteral("Cold Weather"), TwipsRect(1485, 1140, 1290, 330));
  c.LabelDOA = NewLabel(c.Frame2, "LabelDOA", QStringLiteral("On DOA and after accepted proof:"), TwipsRect(120, 1530, 2655, 240));
  c.OptionRefund = Place(new QRadioButton(QStringLiteral("Refund"), c.Frame2), "OptionRefund", TwipsRect(105, 1800, 945, 300));
  c.OptionShipNew = Place(new QRadioButton(QStringLiteral("Get 1 free"), c.Frame2), "OptionShipNew", TwipsRect(1050, 1800, 1065, 300));
  c.OptionNA = Place(new QRadioButton(QStringLiteral("N/A"), c.Frame2), "OptionNA", TwipsRect(2115, 1800, 720, 300));
  // White label backgrounds match the white group box from the style sheet.
  for (platform::Label* label : {c.LabelShipping, c.LabelShippingCost, c.LabelDOA}) label->SetBackground(Qt::white);
  for (QRadioButton* option : {c.OptionRefund, c.OptionShipNew, c.OptionNA}) option->setFont(SizedFont(this, 7.5));
  c.LabelDOA->setFont(SizedFont(this, 7.5));
  // A second group, so the DOA choice is exclusive separately from the breeding choice.
  auto* doa = new QButtonGroup(this);
  for (QRadioButton* option : {c.OptionRefund, c.OptionShipNew, c.OptionNA}) doa->addButton(option);

  // Right column: the final list and what goes around it.
  c.LabelCurrencySet = NewLabel(form, "LabelCurrencySet", QStringLiteral("Currency set to:"), TwipsRect(11880, 240, 1140, 495));
  c.LabelCurrencySet->setWordWrap(true);
  // Empty here; Form_Load sets the date caption.
  c.LblDATE = NewLabel(form, "LblDATE", QString(), TwipsRect(13080, 240, 1020, 495));
  for (platform::Label* label : {c.LabelCurrencySet, c.LblDATE}) label->setFont(SizedFont(this, 7.5));
  // The final list spans the right column from x 7560 to 13815.
  c.ListFinal = Place(new platform::SortedListBox(form), "ListFinal", TwipsRect(7560, 840, 6255, 4545));

  c.Frame4 = NewFrame(form, "Frame4", QStringLiteral("Your contact information"), TwipsRect(7560, 5520, 6255, 1335));
  c.TextNameCompany = NewTextBox(c.Frame4, "TextNameCompany", QStringLiteral("Name of breeder or company"), TwipsRect(120, 300, 6015, 330));
  // Both lie over Frame4 but belong to the window: 7680 is 7560 + 120, and 6360 is 5520 + 840.
  c.Textemail = NewTextBox(form, "Textemail", QStringLiteral("e-mail"), TwipsRect(7680, 6360, 2880, 330));
  c.TextWebsite = NewTextBox(form, "TextWebsite", QStringLiteral("http://"), TwipsRect(10680, 6360, 3015, 330));

  c.LblDemoImage = NewLabel(form, "LblDemoImage", QStringLiteral(" Image for demonstration purpose:"), TwipsRect(7560, 6960, 3090, 240));
  // Image1 shows the start picture, and later the chosen species' picture.
  c.Image1 = Place(new platform::ImageControl(form), "Image1", TwipsRect(7560, 7200, 2775, 1695));

  c.Cmd_Delete_selected = NewPictureButton(form, "Cmd_Delete_selected", ButtonFace::DeleteSelected, TwipsRect(10680, 6960, 2295, 540));
  c.CmdCLEAR = NewPictureButton(form, "CmdCLEAR", ButtonFace::Clear, TwipsRect(13080, 6960, 735, 540));
  c.Cmd_Produce_List = NewPictureButton(form, "Cmd_Produce_List", ButtonFace::Produce, TwipsRect(10680, 7560, 3135, 735));
  c.Cmd_Exit = NewPictureButton(form, "Cmd_Exit", ButtonFace::Exit, TwipsRect(10680, 8400, 3135, 495));

  // The confirmation buttons lie over the lower edge of the final list.
  c.CommandYesClearList = NewPictureButton(form, "CommandYesClearList", ButtonFace::YesClear, TwipsRect(8400, 4440, 2175, 615));
  c.CmdNoDontClear = NewPictureButton(form, "CmdNoDontClear", ButtonFace::NoCancel, TwipsRect(10800, 4440, 2175, 615));
}

}  // namespace workbench
