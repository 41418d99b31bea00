// The bundle installed in a folder whose name holds bytes that are not UTF-8:
// its pictures, its manual and its localised constants are found by the
// folder's own bytes, as its libraries are.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/App.h"
#include "platform/Application.h"
#include "platform/FileName.h"
#include "platform/LocalizedConstant.h"
#include "platform/Picture.h"
#include "platform/Seams.h"
#include "support/TestSupport.h"
#include "texts/Pictures.h"
#include "texts/RiredBasic.h"

namespace {
constexpr const char* kInstallFolder = "Orvalis \xff\xfe apps";

class BundleInAFolderNotUtf8 : public ::testing::Test {
protected:
  // The built bundle's resources copied under a plain name, then moved by bytes
  // into the folder whose name text cannot hold.
  void SetUp() override {
    StartProgram();
    const String built = String::fromUtf8(qgetenv("ORVALIS_BUNDLE")) + "/Contents";
    const QByteArray folder = QFile::encodeName(dir_.path()) + "/" + kInstallFolder;
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const String copy = dir_.path() + "/copy";
    ASSERT_TRUE(QDir().mkpath(copy));
    ASSERT_EQ(QProcess::execute("cp", {"-R", built + "/Resources", copy}), 0);
    ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), (folder + "/Contents").constData()), 0);
    contents_ = FileName::Decode(folder + "/Contents");
    autoLangage_ = LocalizedConstant("AutoLangModule.kAutoLangage");
    Application::SetBundleContentsForTesting(contents_);
    ForgetPicturesForTesting();
  }
  void TearDown() override {
    Seams::SetLaunchHandler({});
    StopProgram();
  }

  QTemporaryDir dir_;
  String contents_;
  String autoLangage_;  // read from the built bundle
};

TEST_F(BundleInAFolderNotUtf8, ReadsEveryPicture) {
  using Accessor = std::shared_ptr<Picture> (*)();
  const std::pair<const char*, Accessor> pictures[] = {
      {"A Dog", ADog},
      {"IconCopy28x28", IconCopy28x28},
      {"IconPasteDisabled28x28", IconPasteDisabled28x28},
      {"IconPasteEnabled28x28", IconPasteEnabled28x28},
      {"IconeArret32x32", IconeArret32x32},
      {"Swap", Swap},
      {"FileNew32x32", FileNew32x32},
      {"Icon128", Icon128},
  };
  for (const auto& [name, accessor] : pictures) {
    SCOPED_TRACE(name);
    const auto picture = accessor();
    ASSERT_TRUE(picture);
    const QRect whole(0, 0, picture->Width(), picture->Height());
    EXPECT_FALSE(picture->ReadPart(whole, whole.size()).isNull());
    EXPECT_FALSE(picture->Image().isNull());
  }
}

TEST_F(BundleInAFolderNotUtf8, OpensTheManual) {
  std::vector<String> launched;
  Seams::SetLaunchHandler([&launched](const String& path) {
    launched.push_back(path);
    return true;
  });
  MsgBoxRecorder boxes;
  App().DoHelp();
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(launched,
            std::vector<String>{contents_ + "/Resources/Documentation/Documentation Mac/" + RiredBasic::HelpFileName});
}

TEST_F(BundleInAFolderNotUtf8, ReadsTheLocalisedConstants) {
  ASSERT_FALSE(autoLangage_.isEmpty());
  EXPECT_EQ(LocalizedConstant("AutoLangModule.kAutoLangage"), autoLangage_);
}
}  // namespace
