/*
 * Stands in for the window that the sales list reads from: public fields with defaults hold what
 * the user typed, and each override returns one of them, so a test sets a field and then runs the
 * report. SelectFinalEntry only records its index in selected, and the dead_on_arrival choice
 * makes at most one of the three options true.
 */
#pragma once

#include <string>
#include <vector>

#include "report/sales_list_source.h"

// What a breeder has typed into the window, without the window.
struct FakeWindow : report::SalesListSource {
  std::string name = "Acme";
  // The caption carries a CR LF inside it.
  std::string date = "List date: \r\n16/12/2026";
  std::string website = "www.acme-spiders.example";
  std::string email = "sales@acme.example";
  std::vector<std::string> entries;
  // Stays -1 until the report selects an entry.
  int selected = -1;
  std::string shipping = "Europe";
  std::string hot = "20";
  std::string cold = "35";
  std::string currency = "EUR";
  int dead_on_arrival = 0;  // 0 none, 1 refund, 2 ship new, 3 not applicable

  std::string NameCompany() const override { return name; }
  std::string ListDateCaption() const override { return date; }
  std::string Website() const override { return website; }
  std::string Email() const override { return email; }
  int FinalEntryCount() const override { return static_cast<int>(entries.size()); }
  // at() throws std::out_of_range for an index outside the entries.
  std::string FinalEntry(int index) const override { return entries.at(static_cast<std::size_t>(index)); }
  void SelectFinalEntry(int index) override { selected = index; }
  std::string Shipping() const override { return shipping; }
  std::string ShippingCostHot() const override { return hot; }
  std::string ShippingCostCold() const override { return cold; }
  std::string Currency() const override { return currency; }
  bool RefundSelected() const override { return dead_on_arrival == 1; }
  bool ShipNewSelected() const override { return dead_on_arrival == 2; }
  bool NotApplicableSelected() const override { return dead_on_arrival == 3; }

  // Appends count numbered entries, so entry i reads "i Available" and the page tests can find
  // each one.
  void AddEntries(int count) {
    for (int i = 1; i <= count; ++i)
      entries.push_back("Brachypelma smithi | Female | Adult | " + std::to_string(i) +
                        " Available | Captive Bred | Body size: 5.0cm | 40 EUR");
  }
};
