/*
 * Checks that stored files survive failures, and that preferences built on them do too. Failing
 * makes one chosen step of a write go wrong, and DataFolder must then still hold the previous
 * content. The preference tests run whole apps over such a folder, closing one before opening the
 * next because a folder takes one owner at a time.
 */
#include <gmock/gmock.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "tests/support/TestApp.h"

namespace saltpaw {
namespace {

using testing::SizeIs;

// Answers true for the one step that is to fail, so the steps before it go through. The step is
// captured by value because the callback outlives this call.
FileFaults Failing(FileStep failing) {
    return [failing](FileStep step) { return step == failing; };
}

TEST(DataFolder, KeepsTheOldFileWholeWhicheverStepFails) {
    const TempFolder temp;
    // None of these nested folders exist yet; the constructor has to create them.
    DataFolder folder(temp.Path() + "/not/there/yet");
    folder.Replace("data", AsBytes("old"));
    for (const FileStep step : {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        folder.SetFaults(Failing(step));
        EXPECT_THROW(folder.Replace("data", AsBytes("new")), FileError);
        EXPECT_EQ(AsText(*folder.Read("data")), "old");
        // One entry means that the failed attempt left no temporary file behind. Anything else
        // DataFolder kept in here would break the count as well.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
    folder.SetFaults({});
    folder.Replace("data", AsBytes("new"));
    EXPECT_EQ(AsText(*folder.Read("data")), "new");
}

TEST(DataFolder, TellsAMissingFileFromAnUnreadableOne) {
    const TempFolder temp;
    DataFolder folder(temp.Path());
    EXPECT_FALSE(folder.Read("data"));
    // A folder in the file's place exists but cannot be read as a file. That must raise an error,
    // since an empty result would pass for a file that was never written.
    std::filesystem::create_directory(folder.Path() / "data");
    EXPECT_THROW(folder.Read("data"), FileError);
}

TEST(DataFolder, NeverMovesAFileOverAnEarlierOne) {
    const TempFolder temp;
    DataFolder folder(temp.Path());
    folder.Replace("data", AsBytes("first"));
    // The returned path is the one way to find the file again, as two moves of the same name must
    // end in different places.
    const auto first = folder.MoveAside("data");
    folder.Replace("data", AsBytes("second"));
    const auto second = folder.MoveAside("data");

    EXPECT_EQ(AsText(*ReadFile(first)), "first");
    EXPECT_EQ(AsText(*ReadFile(second)), "second");
    EXPECT_FALSE(folder.Read("data"));
}

TEST(DataFolder, HasOneOwnerAtATime) {
    const TempFolder temp;
    {
        const DataFolder owner(temp.Path());
        // The claim holds even within one process, and ends when the owner is destroyed.
        EXPECT_THROW(DataFolder{temp.Path()}, FileError);
    }
    EXPECT_NO_THROW(DataFolder{temp.Path()});
}

TEST(Preferences, OutliveTheRunWithTheirTypes) {
    const TempFolder temp;
    {
        TestApp app({.dataDir = temp.Path()});
        Preferences::Current().SetInt("count", -3);
        // A whole number stored as a float must come back as a float. Asking for it as an int
        // below gives the default 7, not 31.
        Preferences::Current().SetFloat("whole", 31);
        Preferences::Current().SetString("name", "나비");
    }
    // The first app is gone by now, having saved its preferences and released the folder.
    TestApp app({.dataDir = temp.Path()});
    const Preferences& preferences = Preferences::Current();
    EXPECT_EQ(preferences.GetInt("count"), -3);
    EXPECT_EQ(preferences.GetFloat("whole"), 31);
    EXPECT_EQ(preferences.GetString("name"), "나비");
    EXPECT_EQ(preferences.GetInt("whole", 7), 7);
    EXPECT_EQ(preferences.GetString("missing", "none"), "none");
}

TEST(Preferences, FallBackToDefaultsWhenTheFileIsDamaged) {
    for (const char* damaged : {"", "{\"SFX\": 0", "[0]", "\xFF\xFE"}) {
        TestApp app;
        // The file is damaged before preferences are first asked for, so they meet it when they
        // load. The cases include a cut object, valid JSON that is not an object, and bytes that
        // are not UTF-8.
        app.GetApp().Data().Replace("preferences.json", AsBytes(damaged));
        EXPECT_EQ(Preferences::Current().GetInt("SFX", 1), 1);
        EXPECT_THAT(app.TakeWarnings(), SizeIs(1));
    }
}

TEST(Preferences, AreWrittenOnPauseAndAgainAfterAFailure) {
    TestApp app;
    DataFolder& folder = app.GetApp().Data();
    Preferences::Current().SetInt("SFX", 0);
    folder.SetFaults(Failing(FileStep::Write));
    // Losing focus triggers a save, which fails and is logged once.
    app.GetApp().SetFocused(false);
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));

    folder.SetFaults({});
    // Nothing was set in between, so this save happens only if the change still counts as unsaved
    // after the failure.
    app.GetApp().SetPaused(true);
    EXPECT_THAT(AsText(folder.Read("preferences.json").value()), testing::HasSubstr("SFX"));
}

}  // namespace
}  // namespace saltpaw
