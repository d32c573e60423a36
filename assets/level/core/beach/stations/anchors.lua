-- Where guests, staff, markers and items go at the beach's stations, relative to each station's
-- position (its picture's bottom middle unless imageOffset moves the picture). Written by
-- content/art/stations with the pictures; see content/art/stations/README.md.
StationAnchors = StationAnchors or {}
StationAnchors.BeachSunChair = {imageOffset = {-92, 17}, servicePoint = {-84, 2}, reachPoint = {0, 34}, markPoint = {-76, -104}, upgradeButtonPos = {-84, 32}}
StationAnchors.Queue = {offset = {-44, 0}}
StationAnchors.BeachOrangeJuiceStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.BeachIceCreamStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.BeachSuntanStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.BeachCookingStation = {reachPoint = {0, 34}, markPoint = {-16, -150}, barX = 60, barY = -84, upgradeButtonPos = {0, 26}}
StationAnchors.BeachCombinationStation = {reachPoint = {0, 34}, markPoint = {0, -150}, itemPoint = {30, -58}, upgradeButtonPos = {0, 26}}
StationAnchors.Sea = {reachPoint = {0, 40}, w = 560, h = 150, boundingCircles = {{-170, -80, 200, 120}, {0, -86, 240, 130}, {170, -80, 200, 120}}, queuePositions = {{-150, 0}, {-100, 0}, {-50, 0}, {50, 0}, {100, 0}, {150, 0}}, exitPositions = {{-220, 40}, {220, 40}, {-120, 60}, {120, 60}}, upgradeButtonPos = {0, -40}}
StationAnchors.BeachCart = {reachPoint = {0, 30}, markPoint = {0, -190}, eventArea = {-80, 16, 80, 76}}
StationAnchors.GarbageCanStation = {reachPoint = {0, 30}, markPoint = {0, -104}}
