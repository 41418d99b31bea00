#pragma once
// A plain window holding one control of class C named "Field", shown, with the
// system services recorded: message boxes, beeps and the calls of the routine
// that ends every validated change. Typing and pasting go through the real
// widgets.
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "controls/CEditNum.h"
#include "platform/TextField.h"
#include "platform/Window.h"
#include "support/TestSupport.h"
#include "texts/RiredBasic.h"

template <class C>
class FieldHost : public Window {
public:
  using Window::Window;
  C& Field() const { return Find<C>("Field"); }
  void Event_Activate() override { ++Activations; }
  int Activations = 0;

protected:
  void Layout() override { ApplyRecord({.Width = 400, .Height = 200, .Title = "Host", .Visible = false}); }
  void CreateControls() override { AddControl({"Field", Make<C>, 20, 20, 100, 22, 0, {}}); }
};

template <class C>
class FieldHostTest : public ::testing::Test {
protected:
  void SetUp() override {
    RiredBasic::Langage = 0;
    CEditNum::SetAfterValidatedChange([this] { ++checkDiffs; });
    Host().Show();
  }
  void TearDown() override {
    CEditNum::SetAfterValidatedChange({});
    WindowRegistry::DestroyAll();
    RiredBasic::Langage = 0;
  }

  static FieldHost<C>& Host() { return ImplicitInstance<FieldHost<C>>(); }
  static C& Field() { return Host().Field(); }

  // The user's edits of a text field.
  static void Type(TextField& field, const char* keys) { QTest::keyClicks(field.Widget(), keys); }
  static void Paste(TextField& field, const String& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field.Widget(), Qt::Key_V, Qt::ControlModifier);
  }
  static void Empty(TextField& field) {
    field.SelectAll();
    QTest::keyClick(field.Widget(), Qt::Key_Backspace);
  }

  MsgBoxRecorder boxes;
  BeepCounter beeps;
  int checkDiffs = 0;
};
