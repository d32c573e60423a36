-- Start-up configuration. Numbers only: 1 means yes, 0 means no.
width = 800
height = 600
fullscreen = 0
fixAspectRatio = 1
defaultSoundLevel = 750
defaultMusicLevel = 750
