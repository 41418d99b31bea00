#pragma once
// The update check.
namespace SparkleModule {
// Check for updates at start-up.
extern bool CheckAtStart;

// Sets up the updater; checks at once when CheckAtStart is set.
void InitSparkle();
}  // namespace SparkleModule
