#pragma once
// The update feed the updater framework has loaded.
class SUAppcastMBS {
public:
  explicit SUAppcastMBS(int itemCount) : ItemCount(itemCount) {}
  const int ItemCount;
};
