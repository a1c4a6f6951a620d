#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

// A small tmpfs mounted over a test's data folder, so that the app meets a really full disk.
// Mounting needs the right to do so (root, or a container that allows it); Mounted() tells.
//
//     SmallDisk disk(app.DataDir(), 8 << 20);
//     if (!disk.Mounted()) GTEST_SKIP() << disk.Why();
//     disk.Fill();   // no byte is left
//     disk.Free();   // the filler is gone again
class SmallDisk
{
public:
    enum class Access
    {
        ReadWrite,
        ReadOnly
    };

    SmallDisk(const QString& folder, qint64 bytes, Access access = Access::ReadWrite)
        : folder_(folder)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        const unsigned long flags = access == Access::ReadOnly ? MS_RDONLY : 0;
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags,
                           options.constData()) == 0;
        if (!mounted_)
            why_ = QStringLiteral("cannot mount a tmpfs on %1 (%2): the disk-full cases need "
                                  "root or a container that allows mounts")
                       .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    QString Why() const { return why_; }

    // Writes a filler file until the disk refuses another byte.
    void Fill()
    {
        QFile filler(FillerPath());
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        for (int size = 4096; size > 0; size /= 2) {
            const QByteArray small(size, 'x');
            while (filler.write(small) == small.size()) {
            }
        }
    }
    void Free() { QFile::remove(FillerPath()); }

private:
    QString FillerPath() const { return folder_ + QStringLiteral("/filler"); }

    QString folder_;
    bool mounted_ = false;
    QString why_;
};
