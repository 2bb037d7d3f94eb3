#pragma once

#include "interface/motifs/arms.hpp"
#include "interface/motifs/creatures.hpp"
#include "interface/motifs/fittings.hpp"
#include "interface/motifs/goods.hpp"
#include "interface/motifs/magic.hpp"
