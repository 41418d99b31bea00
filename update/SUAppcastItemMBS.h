#pragma once
// One entry of the update feed, as the updater framework reports it.
#include "platform/String.h"

class SUAppcastItemMBS {
public:
  String title;
  String itemDescription;
  String infoURL;  // the release's download page
  String fileURL;
  String versionString;
  String displayVersionString;
  String DSASignature;
};
