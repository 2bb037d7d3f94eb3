#pragma once

#include "figures/biped.hpp"
#include "figures/palette.hpp"

// What figures hold. Each thing runs along the z of its `hand`.
namespace bake::figures {

void sword(Model& m, const mat4& hand, const Material& blade, const Material& hilt, float length, float width = 2.6f);
void scimitar(Model& m, const mat4& hand, const Material& blade, const Material& hilt, float length);
void cleaver(Model& m, const mat4& hand, const Material& blade, float length);
void axe(Model& m, const mat4& hand, const Material& blade, float length, float size, int bits);
void hammer(Model& m, const mat4& hand, const Material& head, const Material& band, float length, float size);
void club(Model& m, const mat4& hand, const Material& wood, const Material& studs, float length, float thickness);
void spear(Model& m, const mat4& hand, const Material& point, const Material& pennant, float length);
void scythe(Model& m, const mat4& hand, const Material& blade, const Material& edge);
void broom(Model& m, const mat4& hand);

// The shaft of a staff in the main hand; returns the place of its head.
mat4 staff(const Biped& b, const Material& wood, float length);
// A ball of magic that swells and throws sparks with the figure's power.
void orb(const Biped& b, const mat4& place, const Material& light, float radius);
void flame(Model& m, const mat4& place, float size, float phase);

// From its nock at the origin along z.
void arrow(Model& m, const mat4& place, const Material& head, const Material& fletching, float length = 24);
// In the off hand, drawn by the main one.
void bow(const Biped& b, const Material& wood, const Material& tips, float height, float recurve = 0);
void crossbow(const Biped& b, const Material& stock, const Material& prod, float length);
void quiver(const Biped& b, const Material& leather, const Material& fletching);

// Shields go on the off arm; each returns the place of its middle, facing -y, for a device.
mat4 roundShield(const Biped& b, const Material& field, const Material& rim, float radius);
mat4 shapedShield(const Biped& b, const Material& field, const Material& rim, const std::vector<vec2>& outline);

// The pale streak that a swung weapon of this length leaves around the moment of the blow.
void swoosh(const Biped& b, float length, Colour colour = rgb(0xf2f6ff));

} // namespace bake::figures
