#pragma once
// The whole program started with the clock fixed at Tuesday 5 November 2024,
// 10:00:00, and the interface in English.
#include <gtest/gtest.h>

#include "app/LanguagePass.h"
#include "calculator/MW.h"
#include "platform/Date.h"
#include "support/TestSupport.h"
#include "texts/RiredBasic.h"

class MainWindowTest : public ::testing::Test {
protected:
  static double Moment(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return Date(year, month, day, hour, minute, second).TotalSeconds();
  }

  void SetUp() override {
    StartProgram();
    SetLanguage(0);
  }
  void TearDown() override {
    StopProgram();
    RiredBasic::Langage = 0;
  }

  static void SetLanguage(int language) {
    RiredBasic::Langage = language;
    RiredBasic::SetLangage();
  }
  // Date A or B set to a moment through its Now button.
  void NowA(double moment) {
    clock.Set(moment);
    MW().PBNowA().Push();
  }
  void NowB(double moment) {
    clock.Set(moment);
    MW().PBNowB().Push();
  }

  const double kStart = Moment(2024, 11, 5, 10);
  MsgBoxRecorder boxes;
  FixedClock clock{kStart};
};
