#pragma once

namespace demo {

class World;

// Fills an empty world with what Names.h describes, dated back from now.
void seed(World &world);

} // namespace demo
