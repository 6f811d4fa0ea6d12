# Every file the asset generator writes, by group (the group is its first argument).
set(OVANTA_ASSET_GROUPS cards0 cards1 cards2 cards3 felts photos drilltray sounds voice maps helper)

set(OVANTA_ASSETS_cards0 set0am.bmp set0c2m.bmp set0c1m.bmp set0c3.bmp set0c3m.bmp set0d.bmp set0b.bmp set0ch.bmp)
foreach(t 1 2)
  set(OVANTA_ASSETS_cards${t})
  foreach(part am c2m c1m c3 c3m d amz c2mz c1mz xx b ch)
    list(APPEND OVANTA_ASSETS_cards${t} set${t}${part}.bmp)
  endforeach()
endforeach()
set(OVANTA_ASSETS_cards3 set3am.bmp set3c2m.bmp set3c1m.bmp set3bx.bmp set3amz.bmp set3c2mz.bmp set3c1mz.bmp set3xx.bmp warp.bmp
    set3b.bmp set3ch.bmp set3amc.bmp set3d.bmp)

set(OVANTA_ASSETS_felts ov.bmp ov2.bmp back4a.bmp back4ar.bmp back4ax.bmp back5a.bmp back5ar.bmp back5ax.bmp
    back5a800.bmp back5ar800.bmp back6ar.bmp back7ar.bmp back8ar.bmp back9ar.bmp back9am.bmp backdcp8.bmp
    backdcp2.bmp backdcp9.bmp wedge1.bmp wedge2.bmp wedge3.bmp rainbow.dib title5.bmp set9f.bmp set9m.bmp
    set9n.bmp XTshoemask3.bmp XTshoemask3b.bmp XTshoemask4.bmp XTshoemask4b.bmp XTdiscmask3.bmp
    XTdiscmask3b.bmp XTdiscmask4.bmp XTdiscmask4b.bmp)

set(OVANTA_ASSETS_photos adjfile.bbb)
foreach(n RANGE 485 598)
  list(APPEND OVANTA_ASSETS_photos xt${n}.bmp st${n}.bmp)
endforeach()
foreach(n RANGE 485 549)
  list(APPEND OVANTA_ASSETS_photos xt1${n}.bmp st1${n}.bmp)
endforeach()

# One folder per photo style: the styles' numbers overlap (A 891..923, B 921..945).
set(OVANTA_ASSETS_drilltray)
foreach(style A:891:923 B:921:945 C:947:955 D:959:983)
  string(REPLACE ":" ";" range ${style})
  list(GET range 0 letter)
  list(GET range 1 first)
  list(GET range 2 last)
  foreach(n RANGE ${first} ${last})
    list(APPEND OVANTA_ASSETS_drilltray trays/${letter}/rr${n}.jpg)
  endforeach()
endforeach()

set(OVANTA_ASSETS_sounds cl1.wav fl4.wav shuf.wav drip2.wav DRIP2.wav buzz.wav chips2.wav chipin2.wav push2.wav)

set(OVANTA_ASSETS_voice bust.wav over.wav toomuch.wav or.wav thats.wav stupid2.wav)
foreach(n RANGE 2 21)
  list(APPEND OVANTA_ASSETS_voice ${n}.wav)
endforeach()
foreach(n RANGE 13 20)
  list(APPEND OVANTA_ASSETS_voice ${n}b.wav)
endforeach()

# The state maps, drawn from our own outline and town tables.
set(OVANTA_ASSETS_maps)
foreach(state mo il fl cn co ca wi wa ny nm nj nv ms mn mi ia la)
  list(APPEND OVANTA_ASSETS_maps MAP${state}.bmp)
endforeach()
set(OVANTA_ASSETS_helper GENA_143.png GENA_179.png GENA_212.png)
