#include "entity.hpp"
#include "kelmora/entity_display.hpp"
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
