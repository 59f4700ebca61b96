object Form1: TForm1
  Caption = 'MessageBox  C++  by Orvande'
  ClientHeight = 451
  ClientWidth = 529
  object Button1: TButton
    Left = 8
    Top = 416
    Width = 249
    Height = 25
    Caption = 'Test and Code C++'
    NoSuchProperty = 1
  end
end
