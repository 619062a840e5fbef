#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "KeyList.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace t406 {

/// The keys of a key list as a table: number, check group, key string.
class TKeyListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { NumberColumn, CheckGroupColumn, KeyColumn, ColumnCount };

  explicit TKeyListModel(const KeySheetText& sheet, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  /// The row of the key with that number, or -1.
  int RowOfNumber(int number) const;
  const KeySheetEntry& Entry(int row) const { return Sheet.keys[static_cast<std::size_t>(row)]; }

 private:
  /// The key string of a row, made when first shown: a long list costs only what is seen.
  const std::string& KeyText(int row) const;

  const KeySheetText& Sheet;
  mutable std::vector<std::string> KeyTexts;
};

/// The chooser of a key list's keys: the operator picks a key by its number (typed, or
/// chosen in the table with the keys and their check groups) and applies it, or cancels.
class TKeyListChooser : public QDialog {
  Q_OBJECT

 public:
  /// `source` names where the list came from ("The key sheet \"month.txt\"").
  TKeyListChooser(const KeySheetText& sheet, const QString& source, QWidget* parent = nullptr);

  /// Selects the key of that number; false when the list has none.
  bool ChooseNumber(int number);
  /// The key chosen now, or null.
  const KeySheetEntry* Chosen() const;

  QLineEdit* NumberEdit() const { return FNumberEdit; }
  QTableView* Table() const { return FTable; }
  QDialogButtonBox* Buttons() const { return FButtons; }

 private:
  void NumberEdited(const QString& text);
  void SelectionChanged();

  TKeyListModel* FModel;
  QLabel* FPrompt;
  QLineEdit* FNumberEdit;
  QTableView* FTable;
  QDialogButtonBox* FButtons;
};

/// Works the chooser instead of the operator (tests): it is given the dialog, not shown,
/// and may choose and accept or reject it; what it leaves is the answer.
using KeyChooserSink = std::function<void(TKeyListChooser& chooser)>;

/// Shows the chooser (or hands it to the sink) and returns the key chosen, or null when
/// the operator cancelled.
const KeySheetEntry* ChooseListKey(QWidget* parent, const KeySheetText& sheet, const QString& source);

/// Installs a sink (an empty one brings the real dialog back); returns the one before.
KeyChooserSink SetKeyChooserSink(KeyChooserSink sink);

}  // namespace t406
