// buildhome.h: the build's generators run in a home folder of their own, never the builder's.
#pragma once

#include <QTemporaryDir>

namespace quorvane {

// Points HOME and the XDG folders at a fresh temporary folder, removed again at the end. Made
// before the application object, so that Qt and fontconfig see it from the start: what they
// cache or read there then neither depends on the builder's settings nor touches them.
class BuildHome
{
public:
    BuildHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace quorvane
