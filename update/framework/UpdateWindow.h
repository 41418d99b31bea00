#pragma once
// The updater's own window, shown by an interactive check: first that the
// check runs, then its outcome: the newest version in hand, a newer version
// with its notes and a button to its download page, or why the check failed.
// Its property "outcome" names what it shows: "checking", "newest", "newer" or
// "failed", whatever the language.
#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
struct AppcastItem;
struct UpdateTexts;
enum class CheckFailure;

class UpdateWindow : public QWidget {
public:
  // `openPage` receives the download page's address when the user asks for it.
  UpdateWindow(const UpdateTexts& texts, std::function<void(const QString&)> openPage);

  void ShowChecking();
  void ShowNewest(const QString& ownVersion);
  void ShowNewer(const AppcastItem& item, const QString& ownVersion);
  void ShowFailure(CheckFailure failure, const QString& detail);

private:
  void Present(const QString& headline, const QString& detail);

  const UpdateTexts& texts_;
  QLabel* headline_;
  QLabel* detail_;
  QPlainTextEdit* notes_;
  QPushButton* openPage_;
  QString pageURL_;
};
