#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QWidget>

#include "KeyPreview.h"
#include "KeyboardPanel.h"

namespace t406::testing {

/// A focusable control that records the keys it receives and passes them on unhandled,
/// as the read-only tape does.
class KeyRecorder : public QWidget {
 public:
  KeyRecorder(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
  }
  QList<int> keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    keys << event->key();
    event->ignore();
  }
};

/// A window that holds the keyboard as the main window does: the caps on a page, focusable
/// controls of the kinds the window has, and the key preview wired to the panel. It
/// records the key index of every stroke.
class KeyHost : public QWidget {
 public:
  KeyHost() {
    setObjectName(QStringLiteral("Form1"));
    resize(799, 723);
    page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabSheet3"));
    page->setGeometry(8, 30, 785, 689);
    panel = new TKeyboardPanel(page);
    panel->ApplyKeyEnableRow(0);
    button = new QPushButton(QStringLiteral("Rotor Phase AAAAA AAAAA"), page);
    button->setObjectName(QStringLiteral("btnInit10A"));
    button->setGeometry(588, 193, 166, 33);
    combo = new QComboBox(page);
    combo->setObjectName(QStringLiteral("CBoxReelName"));
    combo->addItems({QStringLiteral("Alpha"), QStringLiteral("Foxtrot"), QStringLiteral("Quebec")});
    combo->setGeometry(16, 16, 100, 26);
    group = new QGroupBox(QStringLiteral("Ciphering Mode"), page);
    group->setGeometry(640, 101, 113, 76);
    radio1 = new QRadioButton(QStringLiteral("Plain text"), group);
    radio1->setGeometry(8, 16, 100, 20);
    radio1->setChecked(true);
    radio2 = new QRadioButton(QStringLiteral("Decipher"), group);
    radio2->setGeometry(8, 36, 100, 20);
    spinBox = new QSpinBox(page);
    spinBox->setGeometry(130, 16, 60, 26);
    upDown = new KeyRecorder(QStringLiteral("UpDownButton"), page);
    upDown->setGeometry(200, 16, 13, 100);
    tape = new KeyRecorder(QStringLiteral("Memo1"), page);
    tape->setGeometry(16, 240, 737, 177);
    preview = new TKeyPreview(this, {[this](std::uint16_t vk) {
                                       downs << vk;
                                       panel->FormKeyDown(vk);
                                     },
                                     [this](std::uint16_t vk) {
                                       ups << vk;
                                       panel->FormKeyUp(vk);
                                     },
                                     [this] {
                                       ++releases;
                                       panel->ReleaseHeldCaps();
                                     }});
    QObject::connect(button, &QPushButton::clicked, [this] { ++buttonClicks; });
    QObject::connect(panel, &TKeyboardPanel::CapClicked, [this](TMySpeedButton* cap) { strokes << cap->GetTag(); });
  }

  QWidget* page;
  TKeyboardPanel* panel;
  QPushButton* button;
  QComboBox* combo;
  QGroupBox* group;
  QRadioButton* radio1;
  QRadioButton* radio2;
  QSpinBox* spinBox;
  KeyRecorder* upDown;
  KeyRecorder* tape;
  TKeyPreview* preview;
  QList<int> strokes;
  QList<std::uint16_t> downs;  ///< virtual-key codes handed to FormKeyDown
  QList<std::uint16_t> ups;    ///< and to FormKeyUp
  int releases = 0;            ///< calls to release the held caps
  int buttonClicks = 0;
};

}  // namespace t406::testing
