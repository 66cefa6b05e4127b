#include "mirrun/sv_kim.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <string>

namespace {
int g_svKimCollisionsMade = 0;
HOST_RESET_HOOK([] { g_svKimCollisionsMade = 0; });
} // namespace

SV_KIM_display_s* SV_KIM_display_create()
{
    if (HOST_journal_on())
        HOST_journal_record({"SV_KIM_display_create", "", 0, -1, ""});
    return new SV_KIM_display_s;
}

SV_KIM_collision_s* SV_KIM_collision_create()
{
    const int number = ++g_svKimCollisionsMade;
    // Without its number: a session count that no undo gives back would tell two equal commits apart.
    if (HOST_journal_on())
        HOST_journal_record({"SV_KIM_collision_create", "", 0, -1, ""});
    return new SV_KIM_collision_s(number);
}

int HOST_kim_collisions_made() { return g_svKimCollisionsMade; }
