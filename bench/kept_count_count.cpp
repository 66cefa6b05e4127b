// What a count kept of an object many hold costs, for an instruction count under callgrind (count_kept_count.sh):
// the first count of a point n operations hold in a tag item, and the writes to those holders after it (a tag item
// and another item), beside the same writes to n operations holding a point never counted.
#include "corvane/dead_tags.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "lurrin/point.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kTagItem = 59;
constexpr int kIntItem = 55;

std::vector<OPR*> Holders(NCGRP* group, tag_t point, int n)
{
    std::vector<OPR*> holders;
    for (int k = 0; k < n; ++k) {
        holders.push_back(HOST_create<OPR>("O", group));
        holders.back()->set_tag_value(kTagItem, point);
    }
    return holders;
}

} // namespace

extern "C" {
[[gnu::noinline]] int merrow_count_first_count(tag_t point)
{
    return OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(point), OM_ask_class_id("VORN::OM::Object"));
}

[[gnu::noinline]] int merrow_count_count_after_writes(tag_t point)
{
    return OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(point), OM_ask_class_id("VORN::OM::Object"));
}

// A tag item written away from the point and back, and an int item written twice.
[[gnu::noinline]] void merrow_count_counted_tag_writes(const std::vector<OPR*>& holders, tag_t point, tag_t other)
{
    for (OPR* o : holders) {
        o->set_tag_value(kTagItem, other);
        o->set_tag_value(kTagItem, point);
    }
}
[[gnu::noinline]] void merrow_count_counted_item_writes(const std::vector<OPR*>& holders)
{
    for (OPR* o : holders) {
        o->set_int(kIntItem, 1);
        o->set_int(kIntItem, 2);
    }
}
[[gnu::noinline]] void merrow_count_uncounted_tag_writes(const std::vector<OPR*>& holders, tag_t point, tag_t other)
{
    for (OPR* o : holders) {
        o->set_tag_value(kTagItem, other);
        o->set_tag_value(kTagItem, point);
    }
}
[[gnu::noinline]] void merrow_count_uncounted_item_writes(const std::vector<OPR*>& holders)
{
    for (OPR* o : holders) {
        o->set_int(kIntItem, 1);
        o->set_int(kIntItem, 2);
    }
}
}

int main(int argc, char** argv)
{
    const int n = argc == 2 ? std::atoi(argv[1]) : 0;
    if (n < 64) {
        std::fprintf(stderr, "usage: %s <holders, 64 or more>\n", argv[0]);
        return 2;
    }
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    NCGRP* group = HOST_create_group("G", NCGRP_KIND_GEOMETRY, nullptr);
    const tag_t counted = HOST_create_point(0, 0, 0);
    const tag_t uncounted = HOST_create_point(1, 0, 0);
    const tag_t other = HOST_create_point(2, 0, 0);
    const std::vector<OPR*> countedHolders = Holders(group, counted, n);
    const std::vector<OPR*> uncountedHolders = Holders(group, uncounted, n);
    if (merrow_count_first_count(counted) != n)
        return 1;
    merrow_count_counted_tag_writes(countedHolders, counted, other);
    merrow_count_counted_item_writes(countedHolders);
    merrow_count_uncounted_tag_writes(uncountedHolders, uncounted, other);
    merrow_count_uncounted_item_writes(uncountedHolders);
    return merrow_count_count_after_writes(counted) == n ? 0 : 1;
}
