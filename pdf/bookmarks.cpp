// The outline: bookmarks recorded while drawing, linked into a tree by level at the end.

#include <algorithm>

#include "pdf/routines.h"
#include "pdf/writer.h"

namespace {

// Why a level cannot join the tree, or empty when it can. Keeping the levels a tree here
// is what lets the outline be linked without ever looking up a level that has no item.
std::string LevelProblem(std::int16_t level, const std::vector<BookmarkRecord>& recorded) {
  // For example, after levels 0 and 1, a level of 2 is accepted and a level of 3 is refused.
  if (level < 0) return "A bookmark level cannot be negative.";
  if (recorded.empty()) {
    if (level > 0) return "The first bookmark must have level 0.";
    return {};
  }
  const std::int16_t previous = recorded.back().Level;
  if (level > previous + 1) {
    return "A bookmark level can be at most one more than the level before it (" + qox::Decimal(previous) + ").";
  }
  return {};
}

}  // namespace

void qoxPDF::PDFSetBookmark(const std::string& str_Text, std::int16_t iLevel, double& y) {
  // A refused bookmark is reported and dropped, leaving BookmarkCount and Bookmarks unchanged.
  const std::string problem = LevelProblem(iLevel, Bookmarks);
  if (!problem.empty()) {
    qox::ShowWriterError("Bookmark level incorrect : " + qox::Decimal(iLevel) + "." + qox::kLineBreak + problem +
                             qox::kLineBreak + "Bookmark " + str_Text + " not added.",
                         "Bookmark - ");
    return;
  }
  // A y of -1 asks for the current position; since y is a reference, the caller's variable
  // receives CurrentY.
  if (y == -1) y = CurrentY;
  qox::Increment16(BookmarkCount, "bookmark count");
  BookmarkRecord record;
  record.Title = str_Text;
  record.Level = iLevel;
  record.Y = y;
  // The scale and page are captured now, because they may change before WriteOutlines turns Y into
  // a position on the page.
  record.Scale = ScaleFactor;
  record.Page = PageNumber;
  Bookmarks.push_back(std::move(record));
}

void qoxPDF::WriteOutlines() {
  const auto count = static_cast<std::int16_t>(Bookmarks.size());
  if (count == 0) return;

  // Linking pass: last_at holds, for each level up to the current one, the latest item seen.
  std::vector<std::int16_t> last_at;
  std::int16_t previous_level = 0;
  // For levels 0, 1, 1, 0: item 1 becomes item 0's First, item 2 becomes its Last and item 1's
  // Next, and item 3 becomes item 0's Next.
  for (std::int16_t i = 0; i < count; ++i) {
    BookmarkRecord& item = Bookmarks[i];
    const auto level = static_cast<std::size_t>(std::max<std::int16_t>(item.Level, 0));
    if (level > 0 && level - 1 < last_at.size()) {
      BookmarkRecord& parent = Bookmarks[last_at[level - 1]];
      item.Parent = last_at[level - 1];
      parent.Last = i;
      parent.HasLast = true;
      if (item.Level > previous_level) {
        parent.First = i;
        parent.HasFirst = true;
      }
    } else {
      // count is the index the root will have, since it is numbered right after the items.
      item.Parent = count;
    }
    if (i > 0 && item.Level <= previous_level && level < last_at.size()) {
      BookmarkRecord& sibling = Bookmarks[last_at[level]];
      sibling.Next = i;
      sibling.HasNext = true;
      item.Prev = last_at[level];
      item.HasPrev = true;
    }
    // Resizing drops the deeper levels, so a later deeper item links to the newest parent and not
    // to an older one.
    last_at.resize(level + 1);
    last_at[level] = i;
    previous_level = item.Level;
  }

  // This assumes the items take consecutive numbers from ObjectNumber + 1 in list order, as the
  // loop below asks for them one by one.
  const int first = ObjectNumber + 1;
  const auto reference = [first](int index) { return qox::Decimal(first + index) + " 0 R"; };
  for (const BookmarkRecord& item : Bookmarks) {
    const double k = item.Scale != 0 ? item.Scale : ScaleFactor;
    // A bookmark set before the first page opened points at page 1.
    const auto page = static_cast<std::size_t>(std::max<std::int16_t>(item.Page, 1));
    const std::int16_t page_object = page < PageObjects.size() ? PageObjects[page] : 0;
    // A page with no stored height falls back to the current page's height.
    const double page_height = page < PageHeights.size() ? PageHeights[page] : CurrentPageHeight();

    const std::int16_t number = NextObjectNumber();
    ObjectText.clear();
    AppendLine(ObjectText, qox::Decimal(number) + " 0 obj");
    AppendLine(ObjectText, "<</Title (" + qox::EscapeLiteral(item.Title) + ")");
    AppendLine(ObjectText, "/Parent " + reference(item.Parent));
    if (item.HasPrev) AppendLine(ObjectText, "/Prev " + reference(item.Prev));
    if (item.HasNext) AppendLine(ObjectText, "/Next " + reference(item.Next));
    if (item.HasFirst) AppendLine(ObjectText, "/First " + reference(item.First));
    if (item.HasLast) AppendLine(ObjectText, "/Last " + reference(item.Last));
    // Y counts down from the top in user units, while the destination counts up from the bottom in
    // points: a height of 842, scale 1 and Y 100 give 742.
    AppendLine(ObjectText, "/Dest [" + qox::Decimal(page_object) + " 0 R /XYZ 0 " +
                               qox::FormatDecimal(page_height - k * item.Y, 2) + " null]");
    AppendLine(ObjectText, "/Count 0>>");
    AppendLine(ObjectText, "endobj");
    RegisterObject(ObjectText);
    WriteObject(ObjectText);
  }

  const std::int16_t root = NextObjectNumber();
  ObjectText.clear();
  // From here on, BookmarkCount holds the root's object number, which WriteCatalog writes as
  // /Outlines.
  BookmarkCount = root;
  AppendLine(ObjectText, qox::Decimal(root) + " 0 obj");
  AppendLine(ObjectText, "<</Type /Outlines /First " + reference(0));
  // last_at.front() is the last level-0 item, the root's last child.
  AppendLine(ObjectText, "/Last " + reference(last_at.front()) + ">>");
  AppendLine(ObjectText, "endobj");
  RegisterObject(ObjectText);
  WriteObject(ObjectText);
}
