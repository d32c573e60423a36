-- The blender of the drink belt: the jug and, hidden until the first ingredient goes in, the
-- colourful mix inside it. The clip wobbles ("DoAnim") each time something drops in.

SandwichBlender = {
  KivMovieClip{
    name = "blenderClip",
    autoPlay = false,
    repeatCount = 1,
    KivBitmap{ name = "jug", image = "level/sandwich/textures/blender" },
    KivBitmap{ name = "interior", image = "level/sandwich/textures/blender_interior" },
  },
}
