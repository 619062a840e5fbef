/*
 * Lets the operator pick one key of a key sheet, by typing its number or by choosing its row in a
 * table. The table's selection is the single record of the choice: typing a number selects a row,
 * a selected row enables the Ok button and fills the number box, and Chosen reads the row back.
 * ChooseListKey runs the dialog, or hands it to a sink when one is set, and returns the chosen
 * entry only if the dialog was accepted.
 */
#include "KeyListChooser.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "KeyString.h"

namespace t406 {
namespace {

// Returned by reference so that SetKeyChooserSink can replace it. An empty sink means that the
// dialog runs normally.
KeyChooserSink& Sink() {
  static KeyChooserSink sink;
  return sink;
}

// The check group: the last five characters of the key string, after "= ".
constexpr qsizetype kCheckGroupLength = 5;

}  // namespace

TKeyListModel::TKeyListModel(const KeySheetText& sheet, QObject* parent)
    : QAbstractTableModel(parent), Sheet(sheet), KeyTexts(sheet.keys.size()) {}

int TKeyListModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return parent.isValid() ? 0 : static_cast<int>(Sheet.keys.size());
}

int TKeyListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

const std::string& TKeyListModel::KeyText(int row) const {
  std::string& text = KeyTexts[static_cast<std::size_t>(row)];
  // Built when first asked for and then kept, an empty string meaning not built yet. A long list
  // thus formats only the keys whose cells are read.
  if (text.empty()) text = KeyString(Entry(row).key);
  return text;
}

QVariant TKeyListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  const KeySheetEntry& entry = Entry(index.row());
  switch (index.column()) {
    case NumberColumn:
      // An entry may lack a number; its cell is then empty.
      return QString::fromStdString(entry.number ? KeyNumberText(*entry.number) : std::string());
    case CheckGroupColumn:
      return QString::fromStdString(KeyText(index.row())).right(kCheckGroupLength);
    case KeyColumn:
      return QString::fromStdString(KeyText(index.row()));
    default:
      return {};
  }
}

QVariant TKeyListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return {};
  switch (section) {
    case NumberColumn:
      return tr("Number");
    case CheckGroupColumn:
      return tr("Check group");
    case KeyColumn:
      return tr("Key");
    default:
      return {};
  }
}

int TKeyListModel::RowOfNumber(int number) const {
  for (std::size_t row = 0; row < Sheet.keys.size(); ++row) {
    // The first match wins if a number occurs twice. An entry without a number matches nothing.
    if (Sheet.keys[row].number == number) return static_cast<int>(row);
  }
  return -1;
}

TKeyListChooser::TKeyListChooser(const KeySheetText& sheet, const QString& source, QWidget* parent)
    : QDialog(parent),
      FModel(new TKeyListModel(sheet, this)),
      FPrompt(new QLabel(this)),
      FNumberEdit(new QLineEdit(this)),
      FTable(new QTableView(this)),
      FButtons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName(QStringLiteral("KeyListChooser"));
  setWindowTitle(tr("Choose a Key"));
  FPrompt->setText(tr("%1 holds %n keys (numbers %2). Type the number of the key to apply, or choose it below:",
                      nullptr, static_cast<int>(sheet.keys.size()))
                       .arg(source, QString::fromStdString(KeyNumbersText(sheet))));
  FPrompt->setWordWrap(true);
  FPrompt->setBuddy(FNumberEdit);
  FNumberEdit->setObjectName(QStringLiteral("keyNumberEdit"));
  FNumberEdit->setAccessibleName(tr("Key number"));
  // Nine digits at most, so the value fits an int: 999999999 is below 2147483647. The empty text
  // is allowed too, and NumberEdited treats it as no choice.
  FNumberEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), FNumberEdit));
  FTable->setObjectName(QStringLiteral("keyListView"));
  FTable->setAccessibleName(tr("Keys of the list"));
  FTable->setModel(FModel);
  FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTable->setSelectionMode(QAbstractItemView::SingleSelection);
  FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab then leaves the table for the next control instead of stepping through the cells.
  FTable->setTabKeyNavigation(false);
  FTable->verticalHeader()->hide();
  FTable->horizontalHeader()->setStretchLastSection(true);
  // Widths from the font, not from the rows: a list of 100000 keys opens at once.
  const QFontMetrics metrics = FTable->fontMetrics();
  FTable->setColumnWidth(TKeyListModel::NumberColumn, metrics.horizontalAdvance(QStringLiteral("Number 0000")));
  FTable->setColumnWidth(TKeyListModel::CheckGroupColumn, metrics.horizontalAdvance(QStringLiteral("Check group 0")));
  FTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FTable->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
  FButtons->button(QDialogButtonBox::Ok)->setText(tr("Apply Key"));
  // Stays off until SelectionChanged sees a selected row.
  FButtons->button(QDialogButtonBox::Ok)->setEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPrompt);
  layout->addWidget(FNumberEdit);
  layout->addWidget(FTable, 1);
  layout->addWidget(FButtons);
  resize(metrics.horizontalAdvance(QLatin1Char('M')) * 90, metrics.height() * 24);
  connect(FNumberEdit, &QLineEdit::textEdited, this, &TKeyListChooser::NumberEdited);
  // Must come after setModel, which gives the table the selection model that is connected here.
  connect(FTable->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TKeyListChooser::SelectionChanged);
  // Activating a row, as with Enter, applies it without the button.
  connect(FTable, &QTableView::activated, this, [this] {
    if (Chosen() != nullptr) accept();
  });
  connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  FNumberEdit->setFocus();
}

bool TKeyListChooser::ChooseNumber(int number) {
  const int row = FModel->RowOfNumber(number);
  if (row < 0) {
    // Dropping the old row also turns the button off, so a key cannot be applied while the box
    // shows a number that is not in the list.
    FTable->clearSelection();
    return false;
  }
  FTable->selectRow(row);
  FTable->scrollTo(FModel->index(row, 0));
  return true;
}

const KeySheetEntry* TKeyListChooser::Chosen() const {
  const QModelIndexList rows = FTable->selectionModel()->selectedRows();
  return rows.isEmpty() ? nullptr : &FModel->Entry(rows.front().row());
}

void TKeyListChooser::NumberEdited(const QString& text) {
  bool ok = false;
  const int number = text.toInt(&ok);
  if (ok) {
    // Runs at every keystroke: typing 12 first looks for key 1, then for key 12.
    ChooseNumber(number);
  } else {
    FTable->clearSelection();
  }
}

void TKeyListChooser::SelectionChanged() {
  const KeySheetEntry* chosen = Chosen();
  FButtons->button(QDialogButtonBox::Ok)->setEnabled(chosen != nullptr);
  // The number box follows a key chosen in the table, unless it is being typed there.
  if (chosen != nullptr && chosen->number && !FNumberEdit->hasFocus()) {
    // setText does not emit textEdited, so this does not come back through NumberEdited.
    FNumberEdit->setText(QString::fromStdString(KeyNumberText(*chosen->number)));
  }
}

const KeySheetEntry* ChooseListKey(QWidget* parent, const KeySheetText& sheet, const QString& source) {
  TKeyListChooser chooser(sheet, source, parent);
  // The sink acts in place of the operator and exec is skipped. Unless the sink accepts the
  // dialog, the result counts as cancelled.
  if (Sink()) {
    Sink()(chooser);
  } else {
    chooser.exec();
  }
  return chooser.result() == QDialog::Accepted ? chooser.Chosen() : nullptr;
}

// Returns the sink that was set before, so the caller can put it back.
KeyChooserSink SetKeyChooserSink(KeyChooserSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace t406
