#pragma once

#include <QString>

namespace workbench {

// One offer as the window holds it when the add command is clicked. Every text is taken
// as typed: nothing is trimmed, checked or defaulted.
struct Offer {
  QString species;
  QString sex;
  QString age;
  QString quantity;
  bool rare = false;
  QString breeding;  // "Captive Bred" or "Wild Caught"
  QString body_size;
  QString body_size_unit;
  QString price;
  QString currency;
};

// The final-list entry: the fields joined by " | ", 8 of them for a rare offer, 7 otherwise.
QString FinalListEntry(const Offer& offer);

// What the currency choice shows in the help line.
QString CurrencyHelpText(const QString& currency);

}  // namespace workbench
