#include "app/RiredBasic.h"

#include "calculator/TimeCalc.h"

namespace RiredBasic {
int Langage = 0;
int PBHeight = 20;
int ProgBarHeight = 20;
bool PaperScaling = false;

String Warning;
String StrWelcome;
String StrToStart;
String StrVeryBadError;

void SetLangage() {
  if (Langage == 0) {
    Warning = "Warning";
    StrWelcome = "Wellcome in";
    StrToStart = "Click in the window to start...";
    StrVeryBadError = "You are the victim of a near fatal mistake...";
  } else if (Langage == 1) {
    Warning = "Attention";
    StrWelcome = "Bienvenue dans";
    StrToStart = "Cliquez dans la fenêtre pour démarrer...";
    StrVeryBadError = "Vous êtes victime d'une erreur presque fatale...";
  } else if (Langage == 2) {
    Warning = "Warnung";
    StrWelcome = "Willkommen";
    StrToStart = "Klicken Sie im Fenster zu starten ...";
    StrVeryBadError = "Sie sind das Opfer einer beinahe tödlichen Fehler...";
  }
  PBHeight = 20;
  ProgBarHeight = 20;
  TimeCalc::SetTimeLangage();
}
}  // namespace RiredBasic
