// Choosing a species in the catalogue starts an offer.
#include "platform/app_folder.h"
#include "platform/widgets/image_control.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/sorted_list_box.h"
#include "workbench/main_window.h"
#include "workbench/species_catalogue.h"

namespace workbench {

// Items go in in catalogue order; the sorted list box puts them in order.
void MainWindow::FillSpeciesList() {
  for (const std::string& species : SpeciesCatalogue())
    controls_.Lista_me_araxnes->AddItem(QString::fromStdString(species));
}

void MainWindow::Lista_me_araxnes_Click() {
  MainWindowControls& c = controls_;
  const int chosen = c.Lista_me_araxnes->SelectedIndex();
  // A negative index means nothing is selected, and the offer is left as it was.
  if (chosen < 0) return;
  const QString species = c.Lista_me_araxnes->ItemText(chosen);

  c.Lbl_Name->show();
  c.Lbl_Name->SetCaption(species);
  QFont font = c.Lbl_Name->font();  // keeps its face and italic style
  font.setPointSizeF(18);
  font.setBold(true);
  c.Lbl_Name->setFont(font);

  // Only here does the add command become usable.
  c.Cmd_ADD->setEnabled(true);
  // SpeciesPicturePath begins with a separator, so the folder is joined with no separator of its
  // own.
  c.Image1->LoadPicture(platform::ApplicationFolder() + SpeciesPicturePath(species.toStdString()));
}

}  // namespace workbench
