#pragma once

#include <string>

namespace report {

// What the sales list reads from the main window. Texts are UTF-8 as the window holds them;
// the report converts them for the writer. The window implements this.
class SalesListSource {
 public:
  virtual ~SalesListSource() = default;

  virtual std::string NameCompany() const = 0;       // TextNameCompany
  virtual std::string ListDateCaption() const = 0;   // LblDATE: "List date: ", CR LF, the date
  virtual std::string Website() const = 0;           // TextWebsite
  virtual std::string Email() const = 0;             // Textemail
  virtual int FinalEntryCount() const = 0;           // ListFinal
  virtual std::string FinalEntry(int index) const = 0;
  virtual void SelectFinalEntry(int index) = 0;
  virtual std::string Shipping() const = 0;          // ComboShipping
  virtual std::string ShippingCostHot() const = 0;   // TextShippingCostHot
  virtual std::string ShippingCostCold() const = 0;  // TextShippingCostCold
  virtual std::string Currency() const = 0;          // ComboCurrency
  virtual bool RefundSelected() const = 0;           // OptionRefund
  virtual bool ShipNewSelected() const = 0;          // OptionShipNew
  virtual bool NotApplicableSelected() const = 0;    // OptionNA
};

}  // namespace report
