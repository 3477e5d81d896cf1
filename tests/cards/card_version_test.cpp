#include "cards/card_version.h"

#include "support/child_process.h"
#include "support/test_files.h"
#include "support/tmpfs_mount.h"

#include <memory>
#include <sys/stat.h>

namespace quillmar {

namespace {

using namespace test_support;

// Each case prepares root + "version.txt" (`v` below) its own way.
const struct VersionCase {
    const char* what;
    void (*prepare)(const QString& root, const QString& v);
    std::string expected;
} kCases[] = {
    {"seven bytes with CR LF", [](auto, auto v) { WriteRaw(v, "V1.02\r\n"); }, "V1.02\r\n"},
    {"absent", [](auto, auto) {}, kNoVersionText},
    {"10 MB", [](auto, auto v) { WriteRaw(v, QByteArray(10 << 20, 'a')); }, std::string(99, 'a')},
    {"zero byte ends the text", [](auto, auto v) { WriteRaw(v, QByteArray("v3\0junk", 7)); }, "v3"},
    {"invalid bytes", [](auto, auto v) { WriteRaw(v, "v\xff\xfe\x34"); }, "v\uFFFD\uFFFD4"},
    {"FIFO", [](auto, auto v) { ::mkfifo(QFile::encodeName(v).constData(), 0644); }, kNoVersionText},
    {"link to a file", [](auto r, auto v) { WriteRaw(r + "f", "v5"), QFile::link(r + "f", v); }, kNoVersionText},
    {"upper case, as FAT shows a camera's file", [](auto r, auto) { WriteRaw(r + "VERSION.TXT", "V2\r\n"); }, "V2\r\n"},
    {"exact name wins over a case variant",
     [](auto r, auto v) { WriteRaw(r + "VERSION.TXT", "upper"), WriteRaw(v, "lower"); }, "lower"},
    {"of two case variants the byte-wise first",
     [](auto r, auto) { WriteRaw(r + "Version.Txt", "mixed"), WriteRaw(r + "VERSION.TXT", "upper"); }, "upper"},
    {"upper-case link to a file",
     [](auto r, auto) { WriteRaw(r + "f", "v6"), QFile::link(r + "f", r + "VERSION.TXT"); }, kNoVersionText},
    {"a dangling link is not passed over for a case variant",
     [](auto r, auto v) { QFile::link(r + "gone", v), WriteRaw(r + "VERSION.TXT", "upper"); }, kNoVersionText},
    {"a name that only looks alike", [](auto r, auto) { WriteRaw(r + "version.txt~", "v7"); }, kNoVersionText},
    {"cannot be opened", [](auto, auto v) { WriteRaw(v, "secret"), ::chmod(QFile::encodeName(v).constData(), 0); },
     kNoVersionText},
};

TEST(ReadCardVersion, UntrustedVersionFilesAreReadSafely) {
    for (const VersionCase& c : kCases) {
        QTemporaryDir dir;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        const QString root = dir.path() + '/';
        c.prepare(root, root + "version.txt");
        // In a child without root rights (which would open any file), with
        // an alarm, so a read that blocks fails instead of hanging the run.
        EXPECT_EQ(RunInChild([&] {
                      ::alarm(5);
                      return DropRootPrivileges() && ReadCardVersion(root.toStdString()) == c.expected ? 0 : 1;
                  }),
                  0)
            << c.what;
    }
}

// A file of the computer mounted over the name on a card of its own file
// system must not show its contents. (Links are in the table above.)
TEST(ReadCardVersion, NothingFromOutsideTheCardShows) {
    QTemporaryDir outside, dir;
    const QString secret = outside.path() + "/id_ed25519", root = dir.path() + '/';
    ASSERT_TRUE(WriteRaw(secret, "-----BEGIN OPENSSH PRIVATE KEY-----"));
    ScopedTmpfs card(dir.path());
    if (!card.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    ASSERT_TRUE(WriteRaw(root + "version.txt", "V1.02\r\n"));
    EXPECT_EQ(ReadCardVersion(root.toStdString()), "V1.02\r\n");
    const QByteArray target = QFile::encodeName(root + "version.txt");
    if (::mount(QFile::encodeName(secret).constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "bind mounts are not permitted here";
    const std::unique_ptr<const char, int (*)(const char*)> unbind(target.constData(), ::umount);
    EXPECT_EQ(ReadCardVersion(root.toStdString()), kNoVersionText);
}

}  // namespace

}  // namespace quillmar
