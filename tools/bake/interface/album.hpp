#pragma once

#include "interface/relief.hpp"

#include <string>

namespace bake {
class Output;
}

namespace bake::interface {

// A list of pictures to paint, each with its path (without ".png") and its size in units.
class Album {
public:
    // The drawing counts in units from the picture's centre.
    void panel(std::string path, int width, int height, Drawing drawing);
    // A square with a drop shadow. The drawing counts from -50 to 50 whatever the size, as the motifs do.
    void icon(std::string path, int size, Drawing drawing);

    void bake(Output& out) const;

private:
    struct Picture {
        std::string path;
        int width, height;
        Drawing drawing;
    };

    std::vector<Picture> pictures_;
};

// The albums of the interface, one source file each.
void addFrames(Album& album);
void addButtons(Album& album);
void addBadges(Album& album);
void addFlags(Album& album);
void addItems(Album& album);
void addSpells(Album& album);
void addPerks(Album& album);
void addAchievements(Album& album);
void addAnnex(Album& album);
void addMoreGames(Album& album);

} // namespace bake::interface
