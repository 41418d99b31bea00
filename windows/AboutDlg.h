#pragma once
// The about box: the program's icon, its version, the local network address,
// the copyright line, the maker's site and contact links and the operating
// system.
#include "platform/ImageWell.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/Window.h"

class AboutDlg : public Window {
public:
  using Window::Window;

  PushButton& PBOk() const { return Find<PushButton>("PBOk"); }
  Label& STCopyright() const { return Find<Label>("STCopyright"); }
  Label& STVersion() const { return Find<Label>("STVersion"); }
  Label& STLocalIP() const { return Find<Label>("STLocalIP"); }
  ImageWell& ImageWell1() const { return Find<ImageWell>("ImageWell1"); }
  Label& STUpdate() const { return Find<Label>("STUpdate"); }
  Label& STURL() const { return Find<Label>("STURL"); }
  Label& STemailTo() const { return Find<Label>("STemailTo"); }
  Label& STmailName() const { return Find<Label>("STmailName"); }
  Label& STSystem() const { return Find<Label>("STSystem"); }
  Label& STSystemName() const { return Find<Label>("STSystemName"); }

protected:
  void Layout() override;
  void CreateControls() override;
};

class AboutDlg& AboutDlg();
