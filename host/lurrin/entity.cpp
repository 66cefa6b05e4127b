/*
 * Answers entity calls by passing types and display on to the part and display services, and walks
 * a part's entities by type. The cycle calls keep no position of their own: the caller hands back
 * the last tag, and each call scans the live tags again for the smallest match above it.
 */
#include "entity.hpp"
#include "kelmora/entity_display.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"

int ES_ask_entity_type(tag_t object) { return RM_ask_entity_type(object); }

void ES_write_color(tag_t entity, int color)
{
    kelmora::WriteEntityDisplay(entity, kelmora::DisplayField::Color, color, "ES_write_color");
}

void ES_write_blank_status(tag_t entity, int status)
{
    kelmora::WriteEntityDisplay(entity, kelmora::DisplayField::Blank, status, "ES_write_blank_status");
}

tag_t ES_cycle_entities_by_subtype(tag_t part, int type, int subtype, tag_t previous)
{
    tag_t next = NULL_TAG;
    for (tag_t t : HOST_live_tags()) {
        // Makes the result independent of the scan order: with previous 5 and matching tags 9, 3,
        // 7, next becomes 9, 3 is skipped, and 7 replaces 9.
        if (t <= previous || (next != NULL_TAG && t >= next))
            continue;
        int ownType = 0, ownSubtype = 0;
        RM_ask_entity_type_and_subtype(t, &ownType, &ownSubtype);
        if (ownType == type && ownSubtype == subtype && PART_ask_part_of_object(t) == part)
            next = t;
    }
    return next;
}

tag_t ES_cycle_entities_by_type(tag_t part, int type, tag_t previous)
{
    tag_t next = NULL_TAG;
    for (tag_t t : HOST_live_tags()) {
        if (t <= previous || (next != NULL_TAG && t >= next))
            continue;
        if (RM_ask_entity_type(t) == type && PART_ask_part_of_object(t) == part)
            next = t;
    }
    return next;
}
