#pragma once
// The about box: the program's icon, its version, the local network address,
// the copyright line, the maker's site and contact links and the operating
// system. It takes its texts afresh each time it opens.
#include "platform/ImageWell.h"
#include "platform/ImplicitAccessor.h"
#include "platform/Label.h"
#include "platform/PushButton.h"
#include "platform/TextArea.h"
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
  TextArea& EFAbout() const { return Find<TextArea>("EFAbout"); }
  Label& STemailTo() const { return Find<Label>("STemailTo"); }
  Label& STmailName() const { return Find<Label>("STmailName"); }
  Label& STSystem() const { return Find<Label>("STSystem"); }
  Label& STSystemName() const { return Find<Label>("STSystemName"); }

  // Fills the texts from the interface language and the application, and lays
  // out the lower part of the box.
  void Init();

protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  void Event_Activate() override;

private:
  void PBOk_Action();
  // The links open on the press; the label never claims the click.
  void STURL_MouseDown(int x, int y);
  void STURL_MouseEnter();
  void STURL_MouseExit();
  void STmailName_MouseDown(int x, int y);
  void STmailName_MouseEnter();
  void STmailName_MouseExit();
  void STSystem_Open();
  void STSystemName_Open();
  void PlaceLowerPart();
};

DECLARE_IMPLICIT_ACCESSOR(AboutDlg)
